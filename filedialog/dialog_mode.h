#pragma once

namespace filedialog {

// What the file dialog is opened for, as the letter that names the mode.
enum class DialogMode : char {
  open = 'O',   // File Open: a file into a new window
  load = 'L',   // Curve Load: a file into the current window
  save = 'S',   // File Save: the current curve under a new name
  table = 'T',  // Choice of Directory: a parameter table of the files found
};

}  // namespace filedialog
