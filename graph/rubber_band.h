#pragma once

namespace graph {

// The left button went down at (cx, cy) in the current window, away from the axis corners.
// While it is held an XOR rectangle follows the pointer within the plot area. Released with
// an area, the view zooms to the rectangle (the old view kept for zooming back); released
// without one, it is a click: in a margin the view pans that way, inside the plot the next
// curve of the window becomes current.
void runRubberBand(int cx, int cy);

}  // namespace graph
