/*
 * Takes DOS paths apart and puts them together as text, without looking at the disk. locatePath
 * chooses the drive, lets walk apply first the current directory where the path is relative and
 * then the path itself to one list of names, and formatPath joins that list; expandPath runs both
 * and raises the result to upper case.
 */
#include "platform/dos_path.h"

#include "platform/dos_names.h"

namespace platform {

namespace {

bool hasDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

bool isSeparator(char ch) {
  return ch == '\\' || ch == '/';
}

// Applies the names of text to names: "." stays, ".." goes up (not above the root).
void walk(std::string_view text, std::vector<std::string>& names) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !isSeparator(text[end])) ++end;
    const std::string_view name = text.substr(start, end - start);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.emplace_back(name);
    }
    // After the last name this passes text.size() and ends the loop; an empty text makes one
    // harmless pass.
    start = end + 1;
  }
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const SplitPath& parts) {
  return out << "{\"" << parts.directory << "\", \"" << parts.name << "\", \"" << parts.extension
             << "\"}";
}

SplitPath splitPath(std::string_view path) {
  // Unlike locatePath, this does not split at "/".
  const std::size_t cut = path.find_last_of("\\:");
  SplitPath parts;
  std::string_view rest = path;
  if (cut != std::string_view::npos) {
    parts.directory = path.substr(0, cut + 1);
    rest = path.substr(cut + 1);
  }
  const std::size_t dot = rest.rfind('.');
  // Without a dot, npos loses to 8; REPORT.TEXT gives "REPORT" and ".TEX".
  parts.name = rest.substr(0, std::min<std::size_t>(dot, 8));
  if (dot != std::string_view::npos) parts.extension = rest.substr(dot, 4);
  return parts;
}

PathLocation locatePath(std::string_view path, char currentDrive,
                        const DirectoryOfDrive& directoryOf) {
  PathLocation location;
  location.drive = asciiUpper(std::string(1, currentDrive))[0];
  if (hasDrive(path)) {
    location.drive = asciiUpper(path.substr(0, 1))[0];
    path.remove_prefix(2);
  }
  // Tested after the drive is removed, so "D:SUB" starts from the current directory of D.
  if (path.empty() || !isSeparator(path.front())) {
    const std::string current = directoryOf(location.drive);
    // Skips the "C:\" in front; the min keeps substr from throwing on a shorter text.
    walk(std::string_view(current).substr(std::min<std::size_t>(3, current.size())),
         location.names);
  }
  walk(path, location.names);
  // The root never sets this, since formatPath already ends it in a backslash and would write two.
  location.trailingSeparator = !path.empty() && isSeparator(path.back()) && !location.names.empty();
  return location;
}

std::string formatPath(const PathLocation& location) {
  std::string out{location.drive, ':', '\\'};
  for (std::size_t i = 0; i < location.names.size(); ++i) {
    if (i > 0) out += '\\';
    out += location.names[i];
  }
  if (location.trailingSeparator) out += '\\';
  return out;
}

std::string expandPath(std::string_view path, char currentDrive,
                       const DirectoryOfDrive& directoryOf) {
  return asciiUpper(formatPath(locatePath(path, currentDrive, directoryOf)));
}

}  // namespace platform
