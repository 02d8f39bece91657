/*
 * Cuts paths at their last separator and last dot, and builds quoted names and changed extensions
 * on that cut. The parts are views into the caller's text and hold only while it is unchanged.
 */
#include "curve/path_split.h"

namespace curve {

PathParts splitPath(std::string_view path) {
  const std::size_t cut = path.find_last_of("\\/:");
  const std::size_t nameStart = cut == std::string_view::npos ? 0 : cut + 1;
  PathParts parts;
  parts.directory = path.substr(0, nameStart);
  // The dot is sought behind the directory only, so "C:\A.B\RUN" has no extension.
  const std::string_view file = path.substr(nameStart);
  const std::size_t dot = file.find_last_of('.');
  parts.name = dot == std::string_view::npos ? file : file.substr(0, dot);
  parts.extension = dot == std::string_view::npos ? std::string_view{} : file.substr(dot);
  return parts;
}

std::string quotedFileName(std::string_view path) {
  const PathParts parts = splitPath(path);
  std::string text = "\"";
  text += parts.name;
  text += parts.extension;
  text += '"';
  return text;
}

void replaceExtension(std::string& path, std::string_view extension) {
  // The length includes the dot: for "RUN.DPS" it is 4, and the last 3 characters are replaced.
  const std::size_t after = splitPath(path).extension.size();
  if (after > 1) {
    path.replace(path.size() - after + 1, after - 1, extension);
  } else if (path.size() >= 3) {
    path.replace(path.size() - 3, 3, extension);
  }
}

}  // namespace curve
