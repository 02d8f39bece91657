#pragma once

#include <vector>

#include "curve/curve.h"
#include "graph/graph_window.h"

namespace documents {

// Whether a curve holds work its file lacks. A curve is compared by the record bytes a save
// would write, so every edit that reaches the file counts (a form, a pick, a table, a marker,
// Tech Param) and nothing else does (shown markers, the line style), and an edit undone by
// hand leaves the curve unchanged.

// Remembers the curve's bytes as those of its file: after a read and after a save.
void noteCurveStored(curve::Curve& curve);
// Whether the bytes a save would write differ from those last remembered.
bool curveChanged(curve::Curve& curve);

// The changed curves of one window, oldest first, and of every window in window order.
std::vector<curve::Curve*> changedCurves(graph::GraphWindow& window);
std::vector<curve::Curve*> changedCurves();

}  // namespace documents
