#pragma once

#include <optional>

#include "filedialog/dialog_choice.h"
#include "filedialog/dialog_mode.h"

namespace filedialog {

// The modal file dialog in one of its modes. Returns what the user chose, for the caller to
// carry out; none when the dialog ended without a choice (Esc, or a survey made in it), and
// then the pointer is shown.
std::optional<DialogChoice> runFileDialog(DialogMode mode);

}  // namespace filedialog
