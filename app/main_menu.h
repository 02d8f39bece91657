#pragma once

namespace app {

// The "File" pull-down and its loop; returns when it is closed.
void runFileMenu();
// The "Calibrate" pull-down with the time-scale bar; returns when it is closed.
void runCalibrateMenu();

}  // namespace app
