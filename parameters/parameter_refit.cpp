/*
 * Answers which quantities a window plots against time, and after a parameter change fits both
 * axes, widens the automatic range and recomputes the derived results, with the deposition strokes
 * redone only on request and before the Ax results.
 */
#include "parameters/parameter_refit.h"

#include "analysis/recompute.h"
#include "graph/axis_fit.h"
#include "graph/graph_session.h"
#include "graph/quantity_functions.h"

namespace parameters {

using curve::QuantityCode;

bool showsAgainstTime(const graph::GraphWindow& window, QuantityCode code) {
  const bool time =
      window.xQuantity == QuantityCode::time || window.yQuantity == QuantityCode::time;
  return time && (window.xQuantity == code || window.yQuantity == code);
}

bool showsTroughAreaOverTime(const graph::GraphWindow& window) {
  return window.xQuantity == QuantityCode::time && window.yQuantity == QuantityCode::troughArea;
}

void refitAfterParameters(graph::GraphWindow& window, curve::Curve& curve, bool recomputeStrokes) {
  graph::largestArea();
  graph::fitYAxis(window.yMaxOf(), window.yMinOf());
  graph::fitXAxis(window.xMaxOf(), window.xMinOf());
  // The range only grows here: with yMax at 40, a view reaching 35 leaves it alone and one
  // reaching 52 raises it to 52.
  graph::AxisRange& range = window.autoRange;
  if (const float v = window.yMaxOf(); v > range.yMax) range.yMax = v;
  if (const float v = window.yMinOf(); v < range.yMin) range.yMin = v;
  if (const float v = window.xMaxOf(); v > range.xMax) range.xMax = v;
  if (const float v = window.xMinOf(); v < range.xMin) range.xMin = v;
  if (recomputeStrokes) analysis::recomputeDeposition(curve);
  analysis::recomputeAx(curve);
}

}  // namespace parameters
