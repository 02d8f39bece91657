/*
 * Splits the configuration line, decides what is written back at the end and picks the folder the
 * file lives in. The functions only compute on strings and paths; reading, writing and changing
 * directory are left to the caller. The parts read have to be kept until the end, since
 * lineToWriteBack compares the directory and extension then in use with them.
 */
#include "app/configuration.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/dos_names.h"
#include "platform/dos_path.h"

namespace app {

ConfigurationLine splitConfigurationLine(std::string_view line) {
  ConfigurationLine parts;
  parts.currentPath = std::string(line.substr(0, 79));
  const platform::SplitPath split = platform::splitPath(parts.currentPath);
  parts.dataDirectory = split.directory.substr(0, 67);
  parts.dataExtension = split.extension.substr(0, 4);
  return parts;
}

std::string configurationText(std::string_view line) {
  const bool plain = std::all_of(line.begin(), line.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (plain) return std::string(line);
  return platform::utf8ToCp437Exact(line).value_or(std::string(line));
}

std::optional<std::string> lineToWriteBack(const std::optional<ConfigurationLine>& read,
                                           std::string_view fallbackDirectory,
                                           std::string_view dataDirectory,
                                           std::string_view dataExtension) {
  const auto same = [](std::string_view a, std::string_view b) {
    return platform::asciiUpper(a) == platform::asciiUpper(b);
  };
  if (!read) return configurationLineFor(dataDirectory, dataExtension);
  const std::string_view directory =
      !fallbackDirectory.empty() && same(dataDirectory, fallbackDirectory)
          ? std::string_view(read->dataDirectory)
          : dataDirectory;
  if (same(directory, read->dataDirectory) && same(dataExtension, read->dataExtension)) {
    return std::nullopt;
  }
  return configurationLineFor(directory, dataExtension);
}

std::string configurationLineFor(std::string_view dataDirectory, std::string_view dataExtension) {
  return std::string(dataDirectory) + "*" + std::string(dataExtension);
}

DirectoryChanges directoryChangesFor(std::string_view dataDirectory) {
  DirectoryChanges changes;
  changes.drive = std::string(dataDirectory.substr(0, 2));
  if (dataDirectory.size() >= 4 && dataDirectory[3] != '*') {
    changes.belowRoot = std::string(dataDirectory.substr(3, dataDirectory.size() - 4));
  }
  return changes;
}

std::filesystem::path configurationFolder(const ConfigurationFolderChoice& choice) {
  if (choice.startHoldsFile || choice.startWritable) return choice.startFolder;
  // An empty variable counts as unset, like a null one.
  const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
  if (set(choice.xdgConfigHome) && std::filesystem::path(choice.xdgConfigHome).is_absolute())
    return std::filesystem::path(choice.xdgConfigHome) / "lbtrough";
  if (set(choice.home)) return std::filesystem::path(choice.home) / ".config" / "lbtrough";
  return choice.startFolder;
}

}  // namespace app
