#pragma once

#include "filedialog/dialog_mode.h"

namespace app {

// Runs the file dialog in the mode and carries out what the user chose in it: File Open's
// new window, drawn; Curve Load's curve in the current window; the current curve written
// under the chosen name. The pointer is shown afterwards.
void runFileDialogCommand(filedialog::DialogMode mode);

}  // namespace app
