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

void configureFileDialog(const DialogConfiguration& configuration);
const DialogConfiguration& dialogConfiguration();
// Back to the dialog's own values, as before the shell hands over its own.
void resetFileDialogConfiguration();

}  // namespace filedialog
