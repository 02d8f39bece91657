#pragma once

namespace graph {

// Recomputes the automatic ranges: the current window's autoRange starts at yMax −1000000,
// yMin 1000000, xMax 0, xMin 0, and the current window and every window after it then widen
// their own autoRange by their providers (so a window's x limits always include 0). The
// current window is the same afterwards.
void refitAutoRange();

// Fits one axis of the current window to all its curves. The first curve's fit becomes the
// axis's autoRange, shownRange and zoomBackRange; each further curve reaching beyond the
// autoRange is fitted with the limit it passes, widening autoRange and viewRange (what is
// drawn) but not the other two. The current curve is the same afterwards.
void autoRangeX();
void autoRangeY();

}  // namespace graph
