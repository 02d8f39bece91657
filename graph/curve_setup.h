#pragma once

#include "graph/graph_window.h"

namespace graph {

// The set-up of a new curve for the file at graph::session().currentPath. Each makes the curve
// (named after the path, with one empty data block, its analysis lists and the flags of its kind)
// and makes it the current curve of its window, numbered one above the window's count.

// A new window list holding one new window with the curve; the window gets the initial
// quantities of the path's kind, windowNumber 1 and zoomSaved set. A list still open is
// disposed of first.
curve::Curve& newWindowWithCurve();
// Hides the result tables of the current curve, then appends a new window with the curve as
// the last window, numbered one above the last one, and makes it current.
curve::Curve& appendWindowWithCurve(WindowList& list);
// Appends the curve to the window as its last curve and makes it current; the window's
// quantities stay as they are.
curve::Curve& appendCurve(GraphWindow& window);

}  // namespace graph
