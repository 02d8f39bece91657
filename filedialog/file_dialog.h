#pragma once

#include "filedialog/dialog_mode.h"

namespace filedialog {

// The modal file dialog in one of its modes.
void runFileDialog(DialogMode mode);

}  // namespace filedialog
