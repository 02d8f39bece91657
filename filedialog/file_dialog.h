#pragma once

namespace filedialog {

// The modal file dialog: 'O' opens a file into a new window, 'L' loads one into the current
// window, 'S' saves the current curve under a new name, 'T' makes a parameter table.
void runFileDialog(char mode);

}  // namespace filedialog
