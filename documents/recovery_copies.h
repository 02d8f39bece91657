#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curve/curve.h"

namespace documents {

// Where unsaved curves go when the program must end without asking: $XDG_STATE_HOME when it
// is an absolute path, else $HOME/.local/state, each with lbtrough/recovery below it; none
// without either.
std::optional<std::filesystem::path> recoveryFolder(const char* xdgStateHome, const char* home);
std::optional<std::filesystem::path> recoveryFolder();

// The name of a copy of the file stem.extension made at local time `when`:
// STEM-YYYYMMDD-HHMMSS.EXT, counted on with -2, -3 while taken(name) says the name is in use.
template <class Taken>
std::string recoveryName(std::string_view stem, std::string_view extension, const std::tm& when,
                         Taken&& taken);

// Writes every changed curve, in its record layout, through a safe write into the recovery
// folder (made when missing) under a name of its own, leaving the curve's file as it is.
// Returns the host paths written; a copy that cannot be written is reported on standard error.
std::vector<std::filesystem::path> writeRecoveryCopies();

// The copies in folder that no start has named yet, in name order; they count as named from
// then on.
std::vector<std::string> takeUnannouncedCopies(const std::filesystem::path& folder);

// At a start: names the copies no start has named yet on standard error and, when onScreen,
// in a message each and one naming the folder. A script run names them on standard error
// only, so that what lies in the state folder never changes what a script's input does.
void announceRecoveryCopies(bool onScreen);

template <class Taken>
std::string recoveryName(std::string_view stem, std::string_view extension, const std::tm& when,
                         Taken&& taken) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "-%Y%m%d-%H%M%S", &when);
  const std::string base = std::string(stem) + stamp;
  std::string name = base + std::string(extension);
  for (int count = 2; taken(name); ++count) {
    name = base + "-" + std::to_string(count) + std::string(extension);
  }
  return name;
}

}  // namespace documents
