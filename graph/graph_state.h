#pragma once

#include <cstdint>
#include <memory>

#include "graph/axis_range.h"
#include "graph/graph_window.h"

namespace graph {

// The state the graph display shares with the rest of the program. resetGraphState puts all
// of it back to its start values (and disposes the windows).

// The one list of graph windows; none while no window is open.
extern std::unique_ptr<WindowList> windowList;
// The working copy of the current window's shown range.
extern AxisRange viewRange;
// The index, in the curve's cursorBlock, of the point being processed.
extern std::int16_t pointIndex;

// The pixel last computed by toPixelX/toPixelY, and whether a pixel was put there.
struct PlotPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::uint8_t put = 0;
};
extern PlotPoint plotPoint;
// While set, pixels are relative to the plot viewport.
extern bool viewportRelative;

// Plot area size in pixels, fixed at start: GetMaxX − 54 and GetMaxY − 22.
extern int plotWidth;
extern int plotHeight;
inline constexpr int kMaxX = 639;
inline constexpr int kMaxY = 479;

// No graph window is open.
extern bool noGraphWindows;
// The next file opened makes a new window list instead of adding to the current one.
extern bool newWindowNeeded;

void resetGraphState();

// The current window and its current curve; none while no window is open.
GraphWindow* currentWindow();
curve::Curve* currentCurve();

}  // namespace graph
