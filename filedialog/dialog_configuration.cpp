/*
 * Keeps one shared set of pointers, at first aimed at the strings and drive menu defined here;
 * configuring copies only the pointers, so what they point to must outlive its use by a dialog.
 */
#include "filedialog/dialog_configuration.h"

namespace filedialog {

namespace {

std::string ownDirectory;
std::string ownMask = ".*";
const ui::MenuDefinition ownDrives{"c:\\"};

DialogConfiguration& configured() {
  static DialogConfiguration configuration{&ownDirectory, &ownMask, &ownDrives};
  return configuration;
}

}  // namespace

void configureFileDialog(const DialogConfiguration& configuration) {
  configured() = configuration;
}

void resetFileDialogConfiguration() {
  ownDirectory.clear();
  ownMask = ".*";
  configured() = {&ownDirectory, &ownMask, &ownDrives};
}

const DialogConfiguration& dialogConfiguration() {
  return configured();
}

}  // namespace filedialog
