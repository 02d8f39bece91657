#include "graph/axis_menu.h"
#include "ui/key_codes.h"

#include <memory>

#include "graph/auto_range.h"
#include "graph/axis_menu_definitions.h"
#include "graph/child_window_list.h"
#include "graph/curve_screen.h"
#include "graph/graph_session.h"
#include "graph/quantity_bar.h"
#include "graph/quantity_choice.h"
#include "graph/window_redraw.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/menu_loop.h"
#include "ui/toolkit_state.h"

namespace graph {

namespace {

using namespace ui::keys;

using ui::mouse;

enum class MenuEnd { chosen, escaped, dropped };

// Runs the menu until an item is chosen (left in the menu's cursor), Esc is pressed or the
// menu is dropped. The menu is off the screen on return.
MenuEnd runAxisMenu(ui::Menu& menu) {
  MenuEnd end = MenuEnd::escaped;
  bool hidden = false;
  // A click that ends the menu must not reach the plot under it.
  const auto hideAndWaitOutClick = [&](MenuEnd how) {
    menu.hide();
    ui::waitForButtonRelease(mouse());
    hidden = true;
    end = how;
    return ui::MenuStep::kLeave;
  };
  ui::MenuLoopHooks hooks;
  hooks.triggers = ui::HoldTriggers{ui::HitTest::kStrict, true, false, false};
  hooks.keyRead = [&] {
    if (!ui::leftButtonOnly()) return ui::MenuStep::kStay;
    ui::delayMs(50);
    end = MenuEnd::dropped;
    return ui::MenuStep::kLeave;
  };
  hooks.beforeScan = [&] {
    if (ui::leftButtonOnly() && !ui::pointerOnAnyItem(menu, ui::HitTest::kStrict)) {
      return hideAndWaitOutClick(MenuEnd::dropped);
    }
    return ui::MenuStep::kStay;
  };
  hooks.pointerChose = [&] { return hideAndWaitOutClick(MenuEnd::chosen); };
  hooks.onKey = [&] {
    if (ui::toolkit().lastKey == kUp || ui::toolkit().lastKey == kDown) {
      ui::navigate(menu);
      ui::showPointer(mouse());
    } else if (ui::toolkit().lastKey == kEnter) {
      end = MenuEnd::chosen;
      return ui::MenuStep::kLeave;
    }
    return ui::MenuStep::kStay;
  };
  ui::runMenuLoop(menu, hooks);
  if (!hidden) menu.hide();
  return end;
}

// Installs the chosen quantity on the axis and fits the axis to every curve.
void installChoice(Axis axis, QuantityChoice choice) {
  chooseQuantity(axis, choice);
  if (axis == Axis::x) {
    autoRangeX();
  } else {
    autoRangeY();
  }
}

// Gives every curve's quantityBar the names of the window's quantities and the front of its
// stack, with all of the curve's child windows off the screen for the redraw.
void relabelCurves(GraphWindow& window) {
  for (curve::Curve* each = window.firstCurve.get(); each != nullptr;
       each = each->nextCurve.get()) {
    ChildWindowList* list = childWindowsOf(*each);
    if (list == nullptr) continue;
    labelQuantityBar(list->quantityBar(), window);
    ChildWindowList::Node& bar = list->firstNode();
    if (!bar.front) {
      // The raise works only on a list that is on the screen; the hide below clears the mark
      // again and takes off whatever the raise drew.
      list->childrenShown = true;
      list->cursor = &bar;
      bringChildToFront(*list);
    }
    hideChildWindows(*list);
  }
}

}  // namespace

void chooseQuantity(Axis axis) {
  GraphWindow* window = currentWindow();
  if (window == nullptr || window->currentCurve == nullptr) return;
  ui::hidePointer(mouse());
  const AxisMenuKind kind = axisMenuKindOf(window->currentCurve->fileName);
  const MenuAnchor anchor = axisMenuAnchor(kind, axis);
  std::unique_ptr<ui::Menu> menu = ui::initPullDown(axisMenuDefinition(kind), anchor.x, anchor.y);
  ui::toolkit().lastKey = 0;
  menu->draw();
  const MenuEnd end = runAxisMenu(*menu);
  if (end == MenuEnd::dropped) return;
  if (end == MenuEnd::chosen) {
    installChoice(axis, menu->cursor->command<QuantityChoice>());
  }
  menu.reset();
  relabelCurves(*window);
  redrawWindow(*window);
  ui::showPointer(mouse());
}

}  // namespace graph
