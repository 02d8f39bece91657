#include "filedialog/dialog_configuration.h"

namespace filedialog {

namespace {

DialogConfiguration& configured() {
  static std::string ownDirectory;
  static std::string ownMask = ".*";
  static const ui::MenuDefinition ownDrives{"c:\\"};
  static DialogConfiguration configuration{&ownDirectory, &ownMask, &ownDrives};
  return configuration;
}

}  // namespace

void configureFileDialog(const DialogConfiguration& configuration) {
  configured() = configuration;
}

const DialogConfiguration& dialogConfiguration() {
  return configured();
}

}  // namespace filedialog
