#pragma once

#include <string>

#include "ui/menu_definition.h"

namespace filedialog {

// The configured values the dialog lists with and leaves changed behind it: the data
// directory (with its trailing backslash), the extension mask (".ISO", ".*", …) and the drives
// of its drive bar. The program's shell owns them and hands them over once at start; until
// then the dialog works on values of its own.
struct DialogConfiguration {
  std::string* dataDirectory = nullptr;
  std::string* mask = nullptr;
  const ui::MenuDefinition* driveList = nullptr;
};

// The dialog's part of the running program (held by the program object): its own values and
// the configuration it lists with, which points at them until the shell hands over its own.
struct FileDialogState {
  FileDialogState() = default;
  FileDialogState(const FileDialogState&) = delete;
  FileDialogState& operator=(const FileDialogState&) = delete;

  std::string ownDirectory;
  std::string ownMask = ".*";
  const ui::MenuDefinition ownDrives{"c:\\"};
  DialogConfiguration configuration{&ownDirectory, &ownMask, &ownDrives};
};

void configureFileDialog(const DialogConfiguration& configuration);
const DialogConfiguration& dialogConfiguration();

}  // namespace filedialog
