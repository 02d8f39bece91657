#pragma once

#include "curve/curve.h"
#include "curve/quantity_code.h"
#include "graph/graph_window.h"

namespace parameters {

// One axis of the window shows time and the other (or the same) shows code; S/So counts as
// S and Π/Πo as Π.
bool showsAgainstTime(const graph::GraphWindow& window, curve::QuantityCode code);
// The window shows time on x and S on y.
bool showsTroughAreaOverTime(const graph::GraphWindow& window);

// Fits the current window's view to its current curve after a parameter change: the curve's
// area scale factor is recomputed, both axes are fitted, the automatic range is widened
// where the view now reaches further, the strokes are recomputed when recomputeStrokes is
// set, and the Ax results always.
void refitAfterParameters(graph::GraphWindow& window, curve::Curve& curve, bool recomputeStrokes);

}  // namespace parameters
