/*
 * Opens a dialog for one mode, runs it and then shows the pointer.
 */
#include "filedialog/file_dialog.h"

#include "filedialog/dialog_window.h"
#include "ui/input.h"

namespace filedialog {

void runFileDialog(DialogMode mode) {
  FileDialog dialog(mode);
  dialog.open();
  dialog.run();
  ui::showPointer(ui::mouseState());
}

}  // namespace filedialog
