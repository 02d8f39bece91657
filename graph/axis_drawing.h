#pragma once

namespace graph {

// The axes of the current window over viewRange: title, grid lines (on the screen) or
// ticks (when printing without a grid), labels at every line but the last, the zero line
// of an axis that crosses 0 and, for a trough-area x axis, the lines at the curve's
// smallest and largest value. The window redraw draws x first, then y.
void drawXAxis();
void drawYAxis();

}  // namespace graph
