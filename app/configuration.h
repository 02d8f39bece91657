#pragma once

#include <string>
#include <string_view>

namespace app {

// The parts the one line of "mofrel.cfg" is split into.
struct ConfigurationLine {
  std::string currentPath;    // the line, cut to 79 characters
  std::string dataDirectory;  // up to and including the last "\" or ":", at most 67
  std::string dataExtension;  // from the last "." of the name, at most 4 with the dot
};

ConfigurationLine splitConfigurationLine(std::string_view line);

// The line written back: the directory, "*" and the extension.
std::string configurationLineFor(std::string_view dataDirectory, std::string_view dataExtension);

// The changes of directory that make the data directory current, in order: the drive (the
// first two characters), the root, and the path below the root unless there is none.
struct DirectoryChanges {
  std::string drive;
  std::string belowRoot;  // empty when the directory is a drive's root
};

DirectoryChanges directoryChangesFor(std::string_view dataDirectory);

}  // namespace app
