#pragma once

#include <string>
#include <string_view>

namespace curve {

// A path cut into its directory (up to and including the last "\", "/" or ":"), its name and
// its extension (from the last "." of the name on, with the dot). Names are not cut to eight
// characters: host paths reach the program with their full names.
struct PathParts {
  std::string_view directory;
  std::string_view name;
  std::string_view extension;
};

PathParts splitPath(std::string_view path);

// The name and extension of a path in double quotes, as notices show a file: "TEST01.ISO".
std::string quotedFileName(std::string_view path);

// Replaces the extension of path after its dot with extension ("ISO"); a path whose name has
// no extension has its last three characters replaced, and shorter paths stay as they are.
void replaceExtension(std::string& path, std::string_view extension);

}  // namespace curve
