/*
 * Passes the limits, with the window's quantity and the plot's width or height, to the curve
 * code's fit and stores the limits it returns in the session and the step in the window.
 */
#include "graph/axis_fit.h"

#include "curve/axis_step.h"
#include "graph/graph_session.h"

namespace graph {

void fitXAxis(float maximum, float minimum) {
  GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  const std::optional<curve::AxisFit> fit = curve::fitXRange(
      maximum, minimum, window->xQuantity, session().timeUnit, session().plotWidth);
  // Without a result, limits and step all stay as they were, so a caller reading viewRange gets
  // the earlier limits.
  if (!fit) return;
  session().viewRange.xMin = fit->minimum;
  session().viewRange.xMax = fit->maximum;
  window->xStep = fit->step;
}

void fitYAxis(float maximum, float minimum) {
  GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  const std::optional<curve::AxisFit> fit = curve::fitYRange(
      maximum, minimum, window->yQuantity, session().timeUnit, session().plotHeight);
  if (!fit) return;
  session().viewRange.yMin = fit->minimum;
  session().viewRange.yMax = fit->maximum;
  window->yStep = fit->step;
}

}  // namespace graph
