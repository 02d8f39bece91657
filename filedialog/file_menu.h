#pragma once

#include "filedialog/dialog_window.h"

namespace filedialog {

// The right-button menu of the dialog's lists, opened at the pointer: for the file list
// (forDirectory false) "Delete" and "Rename" of the highlighted file, for the directory list
// "Make", "Rename" and "Delete". Runs until an item is chosen, Esc, or a left click beside
// the items; the menu is closed before the chosen operation runs.
void runFileMenu(FileDialog& dialog, bool forDirectory);

}  // namespace filedialog
