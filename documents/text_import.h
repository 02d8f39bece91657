#pragma once

#include <string>
#include <string_view>

namespace documents {

// Asks "File "NAME.EXT". Select experiments type, pls" with the buttons "Isoterm" and
// "Deposition"; true for "Isoterm", false for "Deposition" and Esc.
bool askTextType(std::string_view name, std::string_view extension);

// Before the set-up of a curve for an imported file (text or workbook): asks the type and gives
// currentPath the extension of that kind, so that the new curve (and window) get that kind's flags
// and axes.
void prepareTextSetUp();
// After the set-up: puts the file's own extension back when it was replaced.
void restoreTextExtension();

// The Curve Load command: loads the file at currentPath into the current window as a new
// curve, draws it, and leaves the curve that was current before as the current one.
void loadIntoWindow();

}  // namespace documents
