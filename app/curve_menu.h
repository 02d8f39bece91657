#pragma once

namespace app {

// The pull-down of commands for the current curve, opened by a short right click on the
// graph. Some of its commands close windows: the caller checks graph::noGraphWindows afterwards.
void runCurveMenu();

}  // namespace app
