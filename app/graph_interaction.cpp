#include "app/graph_interaction.h"

#include "app/graph_pointer_watch.h"
#include "graph/axis_menu.h"
#include "graph/curve_display.h"
#include "graph/graph_hot_areas.h"
#include "graph/graph_session.h"
#include "graph/rubber_band.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "results/results_tables.h"
#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/machine_access.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace app {

namespace {

using ui::mouse;

bool leaves() {
  return ui::ctrlDown() || graph::onBottomRow(ui::pointerY(mouse())) ||
         graph::session().noGraphWindows;
}

void showNextWindow() {
  ui::toolkit().lastKey = 0;
  const ui::PointerHidden pointerHidden;
  graph::activateNextWindow();
  if (curve::Curve* current = graph::currentCurve()) results::refreshResultTablePointers(*current);
  graph::redrawWindow(*graph::currentWindow());
}

void leftPress() {
  const int cx = ui::pointerX(mouse());
  const int cy = ui::pointerY(mouse());
  const graph::PressArea area = graph::pressAreaAt(cx, cy);
  if (area == graph::PressArea::rubberBand) {
    graph::runRubberBand(cx, cy);
    return;
  }
  ui::waitForButtonRelease(mouse());
  graph::chooseQuantity(area == graph::PressArea::yAxisMenu ? graph::Axis::y : graph::Axis::x);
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
      if (graph::session().noGraphWindows) break;
    }
    if (ui::buttonState(mouse()) == 1) leftPress();
    // A Tab the pointer loop took stays for the next pass: looking at the pointer again first
    // would overwrite it.
    if (ui::toolkit().lastKey != ui::keys::kTab) watchGraphPointer();
    if (graph::session().noGraphWindows) break;
  }
  // The flag telling that the window lost its last curve has served; while no window is
  // open it keeps telling the next file to make a new one.
  if (!graph::session().noGraphWindows) graph::session().newWindowNeeded = false;
}

}  // namespace app
