/*
 * Keeps the configuration the dialog works with; only pointers are stored, so the values behind
 * them must outlive the dialogs using them.
 */
#include "filedialog/dialog_configuration.h"

#include "ui/current_part.h"

namespace filedialog {

namespace {

FileDialogState& state() {
  return ui::CurrentPart<FileDialogState>::get();
}

}  // namespace

void configureFileDialog(const DialogConfiguration& configuration) {
  state().configuration = configuration;
}

const DialogConfiguration& dialogConfiguration() {
  return state().configuration;
}

}  // namespace filedialog
