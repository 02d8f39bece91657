/*
 * Holds the globals the plot code shares and gives null-checked access to the current window and
 * curve.
 */
#include "graph/graph_state.h"

namespace graph {

std::unique_ptr<WindowList> windowList;
AxisRange viewRange;
std::int16_t pointIndex = 0;
PlotPoint plotPoint;
bool viewportRelative = false;
int plotWidth = kMaxX - 54;
int plotHeight = kMaxY - 22;
bool noGraphWindows = true;
bool newWindowNeeded = true;

void resetGraphState() {
  // Destroys the windows and the curves they own, so pointers obtained earlier from currentWindow
  // or currentCurve dangle after this.
  windowList.reset();
  viewRange = {};
  pointIndex = 0;
  plotPoint = {};
  viewportRelative = false;
  plotWidth = kMaxX - 54;
  plotHeight = kMaxY - 22;
  noGraphWindows = true;
  newWindowNeeded = true;
}

GraphWindow* currentWindow() {
  return windowList ? windowList->currentWindow : nullptr;
}

curve::Curve* currentCurve() {
  GraphWindow* window = currentWindow();
  return window ? window->currentCurve : nullptr;
}

}  // namespace graph
