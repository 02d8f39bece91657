#include "graph/graph_interaction.h"

#include "graph/axis_menu.h"
#include "graph/curve_display.h"
#include "graph/graph_hot_areas.h"
#include "graph/graph_pointer_watch.h"
#include "graph/graph_session.h"
#include "graph/rubber_band.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "results/results_tables.h"
#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/machine_access.h"
#include "ui/toolkit_state.h"

namespace graph {

namespace {

using ui::mouse;

bool leaves() {
  return ui::ctrlDown() || onBottomRow(ui::pointerY(mouse())) || session().noGraphWindows;
}

void showNextWindow() {
  ui::toolkit().lastKey = 0;
  ui::hidePointer(mouse());
  activateNextWindow();
  if (curve::Curve* current = currentCurve()) results::refreshResultTablePointers(*current);
  redrawWindow(*currentWindow());
  ui::showPointer(mouse());
}

void leftPress() {
  const int cx = ui::pointerX(mouse());
  const int cy = ui::pointerY(mouse());
  const PressArea area = pressAreaAt(cx, cy);
  if (area == PressArea::rubberBand) {
    runRubberBand(cx, cy);
    return;
  }
  ui::waitForButtonRelease(mouse());
  chooseQuantity(area == PressArea::yAxisMenu ? Axis::y : Axis::x);
  ui::showPointer(mouse());
}

}  // namespace

void runGraphInteraction() {
  ui::waitForButtonRelease(mouse());
  // Reading the press information once clears the count of the press that started us.
  (void)ui::buttonState(mouse());
  for (;;) {
    if (leaves()) break;
    if (ui::toolkit().lastKey == ui::keys::kTab) {
      showNextWindow();
      watchGraphPointer();
      if (session().noGraphWindows) break;
    }
    if (ui::buttonState(mouse()) == 1) leftPress();
    // A Tab the pointer loop took stays for the next pass: looking at the pointer again first
    // would overwrite it.
    if (ui::toolkit().lastKey != ui::keys::kTab) watchGraphPointer();
    if (session().noGraphWindows) break;
  }
  // The flag telling that the window lost its last curve has served; while no window is
  // open it keeps telling the next file to make a new one.
  if (!session().noGraphWindows) session().newWindowNeeded = false;
}

void redrawCurrentWindow() {
  GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  if (window->currentCurve != nullptr) hideChildWindows(*window->currentCurve);
  redrawWindow(*window);
  ui::showPointer(mouse());
}

}  // namespace graph
