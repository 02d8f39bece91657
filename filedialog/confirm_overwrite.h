#pragma once

#include <string>

#include "filedialog/dialog_window.h"

namespace filedialog {

// The overwrite prompt every save and every survey of the dialog passes. A file that exists
// is replaced only after "Overwrite file NAME ?" is answered "Ok". Then, or at once for a new
// file, the survey of mode 'T' is made into path, or in the other modes the dialog is removed
// with the choice to write the current curve to path, and the answer is true. "Cancel" gives the
// focus back to the button that asked and answers false.
bool confirmOverwrite(FileDialog& dialog, const std::string& path, bool withSubdirectories);

}  // namespace filedialog
