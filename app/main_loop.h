#pragma once

namespace app {

// Builds and draws the main menu bar, takes the memory baseline and runs the main loop
// until Ctrl+X (or Alt+O), or until the quit prompt is confirmed.
void runMainLoop();

// The main bar's entries: "File", "Calibrate", "Exit".
enum class MainCommand { file, calibrate, exit };

// Runs a main bar entry's command. Returns true when the program is to end.
bool runMainMenuCommand(MainCommand command);

}  // namespace app
