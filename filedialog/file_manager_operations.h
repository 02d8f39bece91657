#pragma once

#include "filedialog/dialog_window.h"

namespace filedialog {

// The file manager's operations on the dialog's current directory. Each either completes and
// reads the changed list again, or changes nothing and says why in a notice (the failures of
// rename, make and remove with a 700 Hz tone first).

// Erases the file list's current row after "Ok" to the question naming it.
void deleteHighlightedFile(FileDialog& dialog);
// Gives the file list's current row the name typed into the form "File ReName".
void renameHighlightedFile(FileDialog& dialog);
// Makes the directory typed into the form "Make Directory".
void makeDirectoryHere(FileDialog& dialog);
// Gives the directory list's current row the name typed into the form "Directory ReName".
void renameHighlightedDirectory(FileDialog& dialog);
// Removes the directory of the directory list's current row; only an empty one goes.
void removeHighlightedDirectory(FileDialog& dialog);

}  // namespace filedialog
