#pragma once

namespace graph {

// The pull-down of commands for the current curve, opened by a short right click on the
// graph. Some of its commands close windows: the caller checks noGraphWindows afterwards.
void runCurveMenu();

}  // namespace graph
