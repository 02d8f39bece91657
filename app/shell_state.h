#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/configuration.h"
#include "ui/menu.h"
#include "ui/menu_definition.h"

namespace app {

// The application shell's shared state: the configured paths, the drive list and the main
// menu bar.
struct ShellState {
  // Where "mofrel.cfg" is read from and written back to: the start directory.
  std::string configPath;
  // The directory the file dialog starts in, with its trailing backslash (at most 67).
  std::string dataDirectory;
  // The file dialog's extension filter with its dot, for example ".ISO" (at most 4).
  std::string dataExtension;
  // The configuration as read (none without one) and, when its directory could not be used,
  // the directory the program started in instead (empty otherwise).
  std::optional<ConfigurationLine> configured;
  std::string fallbackDirectory;
  // The text of the last change of directory made at start-up.
  std::string startDirectoryText;
  // One caption per drive found at start, for example "c:\".
  ui::MenuDefinition driveList;
  std::uint32_t memoryBaseline = 0;
  std::unique_ptr<ui::Menu> mainMenu;
};

// The shell state of the running program (held by the program object).
ShellState& shell();

}  // namespace app
