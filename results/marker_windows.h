#pragma once

#include <functional>
#include <initializer_list>

#include "analysis/result_marker.h"
#include "curve/curve.h"
#include "graph/child_window_list.h"

namespace results {

// Markers lie under the curve's small windows (tables, parameter forms). A marker saves the
// 30 × 9 pixels it stands on and puts them back when hidden, so one shown or hidden while a
// window covers it would put the plot into the window, or the window's pixels onto the plot.

// A shown window of the list covers the marker's place, even in part.
bool coveredByChildWindow(const graph::ChildWindowList& list, const analysis::ResultMarker& marker);

// Runs a change that shows or hides the given markers at their places (where they stand, or
// where they have just been placed). When a shown window covers one of the places, the
// windows are off the screen during the change and drawn again after it, with whatever the
// change left in their rows. Leaves the pointer hidden.
void underChildWindows(curve::Curve& curve,
                       std::initializer_list<const analysis::ResultMarker*> markers,
                       const std::function<void()>& change);

}  // namespace results
