/*
 * Keeps the dialog in a local object through its loop and copies the choice out on return.
 */
#include "filedialog/file_dialog.h"

#include "filedialog/dialog_window.h"
#include "ui/input.h"

namespace filedialog {

std::optional<DialogChoice> runFileDialog(DialogMode mode) {
  FileDialog dialog(mode);
  dialog.open();
  dialog.run();
  if (!dialog.choice()) ui::showPointer(ui::mouseState());
  return dialog.choice();
}

}  // namespace filedialog
