#pragma once

#include <optional>
#include <string>

#include "curve/host_file.h"

namespace filedialog {

// What the user chose in the file dialog, for its caller to carry out once the dialog is off
// the screen: open the file at currentPath into a new window, load it into the current
// window, or write the current curve to path.
struct DialogChoice {
  enum class Action { open, load, save };
  Action action = Action::open;
  // The save's target, and the host file its name stood for when the user was asked (none:
  // no file had that name), so that the save is refused if the name now stands for another.
  std::string path;
  std::optional<curve::HostFile> chosen;
};

}  // namespace filedialog
