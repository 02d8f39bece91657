/*
 * Builds the parameter panel of a curve and handles the pointer over it. makeParamPanel fills the
 * fields and installs paramPanelPointer as the handler; that handler stays in its own loop while
 * the pointer is in the body, and ends early once it has opened the second panel.
 */
#include "parameters/param_panel.h"

#include "graph/curve_screen.h"
#include "graph/graph_session.h"
#include "parameters/parameter_refit.h"
#include "parameters/tech_panel.h"
#include "ui/input.h"
#include "ui/pointer_hidden.h"

namespace parameters {

namespace {

using curve::QuantityCode;

constexpr char kParamKind = 'P';
constexpr char kTechKind = 'K';
// Compared for equality, so any other button state just keeps the handler waiting.
constexpr int kRightButton = 2;

// All bounds are strict: a panel at 395, 145 has its body start at column 395 and row 164, below
// the top strip.
bool inBody(const ui::FieldGroup& panel, int px, int py) {
  return panel.x - 1 < px && px < panel.x + panel.width && panel.y + 18 < py &&
         py < panel.y + panel.height;
}

}  // namespace

std::unique_ptr<ui::FieldGroup> makeParamPanel(const curve::Curve& curve,
                                               const graph::GraphWindow& window,
                                               std::string_view directoryText) {
  const curve::ExperimentHeader& h = curve.header;
  auto panel = std::make_unique<ui::FieldGroup>("Param", 395, 145, ">", 0, 1, 8, 13, 0, kParamKind);
  panel->first().valueText = std::string(directoryText);
  panel->addField("M", h.molarMass);
  panel->addField("v1", h.spreadVolume);
  panel->addField("Cv", h.concentration);
  panel->addField("N", curve.valueN);
  if (showsAgainstTime(window, QuantityCode::pressure)) panel->addField("Pi0,mN/m", h.pressureRef);
  if (showsAgainstTime(window, QuantityCode::troughArea)) {
    panel->addField("S0,cm\xFD", h.troughAreaRef);
  }
  // The handler keeps a raw pointer, which stays valid when the unique_ptr is moved because the
  // panel itself does not move; the handler lives in the panel and goes with it.
  ui::FieldGroup* self = panel.get();
  panel->onPointer = [self] { paramPanelPointer(*self); };
  return panel;
}

void paramPanelPointer(ui::FieldGroup& panel) {
  graph::GraphWindow* window = graph::currentWindow();
  curve::Curve* curve = graph::currentCurve();
  if (window == nullptr || curve == nullptr) return;
  if (!showsAgainstTime(*window, QuantityCode::troughArea) &&
      !showsAgainstTime(*window, QuantityCode::pressure)) {
    return;
  }
  ui::MouseState& mouse = ui::mouseState();
  while (inBody(panel, ui::pointerX(mouse), ui::pointerY(mouse))) {
    graph::ChildWindowList* list = graph::childWindowsOf(*curve);
    // With the second panel already open, a right click does nothing but wait for more input, so
    // it is not opened twice.
    if (list == nullptr || ui::buttonsHeld(mouse) != kRightButton || list->isOpen(kTechKind)) {
      ui::waitForInput();
      continue;
    }
    {
      // The pointer is hidden only while the panel is made and registered; the block ends before
      // the pause.
      const ui::PointerHidden pointerHidden;
      graph::registerChildWindow(*list, makeTechPanel(*curve));
    }
    ui::delayMs(50);
    // The new panel lies over this one and is the front window now: it takes the pointer.
    return;
  }
}

}  // namespace parameters
