#pragma once

#include <functional>

namespace graph {

// The pull-down of commands for the current curve, opened by a short right click on the
// graph. Some of its commands close windows: the caller checks noGraphWindows afterwards.
void runCurveMenu();

// "Load" adds a file to the current window through the file dialog, which lies above the graph
// display; the program installs it here. Without one, "Load" does nothing.
void setCurveLoader(std::function<void()> loader);

}  // namespace graph
