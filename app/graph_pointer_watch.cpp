#include "app/graph_pointer_watch.h"

#include "app/curve_menu.h"
#include "app/graph_interaction.h"
#include "graph/axis_fit.h"
#include "graph/child_window_pointer.h"
#include "graph/curve_screen.h"
#include "graph/graph_hot_areas.h"
#include "graph/graph_session.h"
#include "graph/pointer_values.h"
#include "graph/readout.h"
#include "graph/window_redraw.h"
#include "results/markers.h"
#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/machine_access.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace app {

namespace {

// Left in lastKey by every pass that took no key.
constexpr std::uint8_t kWatching = 33;
// A right button released within this time is a click.
constexpr std::int32_t kRightClickMs = 200;

using ui::mouse;

bool returnsToInteraction() {
  return (ui::buttonsHeld(mouse()) & 1) != 0 || ui::ctrlDown() ||
         graph::onBottomRow(ui::pointerY(mouse())) || ui::toolkit().lastKey == ui::keys::kTab ||
         graph::session().noGraphWindows;
}

void takePendingKey() {
  if (ui::keyPressed()) ui::toolkit().lastKey = ui::readKeyNow();
}

// A held right button goes back to the view before the last zoom; held again, or with no
// zoom to go back to, it shows the whole automatic range.
void zoomBack() {
  graph::GraphWindow& window = *graph::currentWindow();
  if (window.zoomSaved) {
    graph::fitXAxis(window.zoomBackRange.xMax, window.zoomBackRange.xMin);
    graph::fitYAxis(window.zoomBackRange.yMax, window.zoomBackRange.yMin);
    window.zoomSaved = false;
  } else {
    graph::fitXAxis(window.autoRange.xMax, window.autoRange.xMin);
    graph::fitYAxis(window.autoRange.yMax, window.autoRange.yMin);
    ui::waitForButtonRelease(mouse());
  }
  window.shownRange = graph::session().viewRange;
  ui::hidePointer(mouse());
  graph::redrawCurrentWindow();
}

// False when the curve menu closed the last window.
bool handleRightButton() {
  ui::delayMs(kRightClickMs);
  if ((ui::buttonsHeld(mouse()) & 2) == 0) {
    {
      const ui::PointerHidden pointerHidden;
      app::runCurveMenu();
    }
    if (graph::session().noGraphWindows) return false;
  } else {
    zoomBack();
  }
  ui::delayMs(50);
  return true;
}

void showPointerValues(int px, int py) {
  const graph::GraphWindow* window = graph::currentWindow();
  const curve::Curve* curve = graph::currentCurve();
  if (window == nullptr || curve == nullptr) return;
  graph::ChildWindowList* list = graph::childWindowsOf(*curve);
  if (list == nullptr || !list->quantityBar().drawn) return;
  ui::FieldGroup& bar = list->quantityBar();
  const graph::PlotPixel at = graph::clampToPlot(px, py);
  // The x readout is the bar's first field and the y readout its second.
  bar.cursor = &bar.first();
  graph::readoutValue(graph::columnValue(at.x, graph::session().viewRange), window->xQuantity,
                      false, bar);
  graph::readoutValue(graph::rowValue(at.y, graph::session().viewRange), window->yQuantity, false,
                      bar);
}

}  // namespace

void watchGraphPointer() {
  if (graph::session().redrawRequested) {
    ui::hidePointer(mouse());
    graph::redrawCurrentWindow();
  }
  ui::showPointer(mouse());
  int lastX = ui::pointerX(mouse());
  int lastY = ui::pointerY(mouse());
  do {
    if (ui::buttonsHeld(mouse()) == 2 && !handleRightButton()) return;
    ui::toolkit().lastKey = kWatching;
    const int x = ui::pointerX(mouse());
    const int y = ui::pointerY(mouse());
    if (x != lastX || y != lastY) {
      lastX = x;
      lastY = y;
      showPointerValues(x, y);
      ui::showPointer(mouse());
    }
    results::trackMarkers();
    if (curve::Curve* curve = graph::currentCurve()) {
      if (graph::ChildWindowList* list = graph::childWindowsOf(*curve)) {
        if (graph::handleChildWindowPointer(*list)) {
          takePendingKey();
          ui::waitForInput();
          continue;
        }
      }
    }
    takePendingKey();
    ui::waitForInput();
  } while (!returnsToInteraction());
}

}  // namespace app
