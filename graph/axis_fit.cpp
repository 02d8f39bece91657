/*
 * Hands the wanted limits to the curve fitting together with the window's quantity, the time unit
 * and the plot size in pixels. Limits and step are stored together, because the axis drawing
 * derives its lines from all three.
 */
#include "graph/axis_fit.h"

#include "curve/axis_step.h"
#include "graph/display_settings.h"
#include "graph/graph_state.h"

namespace graph {

void fitXAxis(float maximum, float minimum) {
  GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  const std::optional<curve::AxisFit> fit =
      curve::fitXRange(maximum, minimum, window->xQuantity, timeUnit, plotWidth);
  // Without a fit, viewRange and the step both keep their earlier values, so they still match.
  if (!fit) return;
  viewRange.xMin = fit->minimum;
  viewRange.xMax = fit->maximum;
  window->xStep = fit->step;
}

void fitYAxis(float maximum, float minimum) {
  GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  const std::optional<curve::AxisFit> fit =
      curve::fitYRange(maximum, minimum, window->yQuantity, timeUnit, plotHeight);
  if (!fit) return;
  viewRange.yMin = fit->minimum;
  viewRange.yMax = fit->maximum;
  window->yStep = fit->step;
}

}  // namespace graph
