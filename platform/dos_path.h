#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The three parts of a path as DOS splits it: directory up to and including the last "\"
// or ":", name up to 8 characters, extension from the last "." of the name on, up to 4
// characters with the dot. C:\DATA\*.ISO gives "C:\DATA\", "*" and ".ISO".
struct SplitPath {
  std::string directory;
  std::string name;
  std::string extension;

  bool operator==(const SplitPath&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SplitPath& parts);

SplitPath splitPath(std::string_view path);

// Where a path lies: the drive letter (upper case) and the names below its root ("." and
// ".." already resolved), and whether the path ended in a backslash.
struct PathLocation {
  char drive = 'C';
  std::vector<std::string> names;
  bool trailingSeparator = false;
};

// The current directory of a drive as GetDir writes it: "C:\" or "C:\DATA\SUB".
using DirectoryOfDrive = std::function<std::string(char drive)>;

// Locates path the way DOS does: a leading "X:" picks the drive (otherwise currentDrive),
// a following "\" starts at its root (otherwise at that drive's current directory), "."
// stays and ".." goes up, never above the root. "/" counts as "\". Letter case is kept.
PathLocation locatePath(std::string_view path, char currentDrive,
                        const DirectoryOfDrive& directoryOf);

// "C:\DATA\SUB" (or "C:\" for the root), a trailing "\" kept when the location has one.
std::string formatPath(const PathLocation& location);

// FExpand: the absolute, upper-case form of path.
std::string expandPath(std::string_view path, char currentDrive,
                       const DirectoryOfDrive& directoryOf);

}  // namespace platform
