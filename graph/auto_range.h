#pragma once

namespace graph {

// Recomputes the automatic ranges: the current window's autoRange starts at yMax −1000000,
// yMin 1000000, xMax 0, xMin 0, and the current window and every window after it then widen
// their own autoRange by their providers (so a window's x limits always include 0). The
// current window is the same afterwards.
void refitAutoRange();

}  // namespace graph
