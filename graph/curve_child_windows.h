#pragma once

#include <memory>

#include "curve/curve.h"
#include "graph/child_window_list.h"

namespace graph {

// The ChildWindowList of each curve (with the curve's quantityBar as its first window).
// The curve itself has no place for it yet, so the lists are kept here, keyed by the
// curve, until the curve holds its own; disposeChildWindows(curve) releases a curve's list.

// Gives the curve its list, replacing one it had. Lists left behind by curves that are no
// longer in any window are released at the same time.
void attachChildWindows(curve::Curve& curve, std::unique_ptr<ChildWindowList> list);
// The curve's list, or none before the curve was read.
ChildWindowList* childWindowsOf(const curve::Curve& curve);

}  // namespace graph
