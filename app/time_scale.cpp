/*
 * Stores the chosen time unit and redraws the current window for it. setTimeUnit() has to run
 * first, because applyTimeUnit() takes no unit and works from the session.
 */
#include "app/time_scale.h"

#include "app/shell_state.h"
#include "graph/auto_range.h"
#include "graph/axis_fit.h"
#include "graph/curve_display.h"
#include "graph/graph_session.h"
#include "graph/window_redraw.h"

namespace app {

void setTimeUnit(TimeUnitCommand unit) {
  graph::session().timeUnit = static_cast<char>(unit);
}

bool currentWindowShowsTime() {
  const graph::GraphWindow* window = graph::currentWindow();
  return window && (window->xQuantity == graph::QuantityCode::time ||
                    window->yQuantity == graph::QuantityCode::time);
}

void applyTimeUnit(ui::Menu& innermost) {
  graph::GraphWindow* window = graph::currentWindow();
  // Without a current window the menu chain is left untouched.
  if (!window) return;
  ui::hideChain(innermost);
  if (curve::Curve* curve = graph::currentCurve()) graph::hideChildWindows(*curve);
  // The refit comes before the two fits, which take their limits from the window's autoRange.
  graph::refitAutoRange();
  graph::fitYAxis(window->autoRange.yMax, window->autoRange.yMin);
  graph::fitXAxis(window->autoRange.xMax, window->autoRange.xMin);
  window->shownRange = graph::session().viewRange;
  graph::redrawWindow(*window);
  ui::showChain(*shell().mainMenu);
}

}  // namespace app
