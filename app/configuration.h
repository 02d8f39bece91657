#pragma once

#include <filesystem>
#include <optional>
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

// The line as the program's paths hold it: a line written as UTF-8 (by a host editor) in
// code page 437 when every character has one there; any other line as it stands.
std::string configurationText(std::string_view line);

// What is written back at the end: nothing while the directory and extension are still
// those read (so the file keeps its bytes), and the directory read in place of the one the
// program fell back to when that directory could not be used, until the user chooses
// another. Without a line read, the line for the directory and extension in use.
std::optional<std::string> lineToWriteBack(const std::optional<ConfigurationLine>& read,
                                           std::string_view fallbackDirectory,
                                           std::string_view dataDirectory,
                                           std::string_view dataExtension);

// The line written back: the directory, "*" and the extension.
std::string configurationLineFor(std::string_view dataDirectory, std::string_view dataExtension);

// The changes of directory that make the data directory current, in order: the drive (the
// first two characters), the root, and the path below the root unless there is none.
struct DirectoryChanges {
  std::string drive;
  std::string belowRoot;  // empty when the directory is a drive's root
};

DirectoryChanges directoryChangesFor(std::string_view dataDirectory);

// The host folder that holds the configuration file. The start folder wins when it holds the
// file or can take one; a program started from a desktop entry or a file manager often starts
// in a folder it may not write (/ or its installed tree), and then the file lives in the user's
// configuration folder: $XDG_CONFIG_HOME/lbtrough when that is an absolute path, else
// $HOME/.config/lbtrough. Without either the start folder is kept.
struct ConfigurationFolderChoice {
  std::filesystem::path startFolder;
  bool startHoldsFile = false;
  bool startWritable = true;
  const char* xdgConfigHome = nullptr;
  const char* home = nullptr;
};

std::filesystem::path configurationFolder(const ConfigurationFolderChoice& choice);

}  // namespace app
