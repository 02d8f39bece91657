#pragma once

namespace app {

// Builds and draws the main menu bar, takes the memory baseline and runs the main loop
// until Ctrl+X (or Alt+O), or until the quit prompt is confirmed.
void runMainLoop();

// The command of a main bar entry: 0 "File", 1 "Calibrate", 2 "Exit". Returns true when
// the program is to end.
bool runMainMenuCommand(int index);

}  // namespace app
