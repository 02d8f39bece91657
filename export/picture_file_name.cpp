/*
 * Derives a picture's file name from a curve's by swapping the extension, or adding one where
 * there is none.
 */
#include "export/picture_file_name.h"

namespace picture {

namespace {

constexpr std::size_t kLongestName = 255;

}  // namespace

std::string pictureFileName(std::string_view curveFileName, std::string_view extension) {
  const std::size_t nameStart = curveFileName.find_last_of("\\:");
  const std::size_t dot = curveFileName.rfind('.');
  // A dot before the last separator belongs to a folder: "C:\RUNS.OLD\A" has no extension and
  // becomes "C:\RUNS.OLD\A.PCX".
  const bool hasExtension =
      dot != std::string_view::npos && (nameStart == std::string_view::npos || dot > nameStart);
  std::string name(hasExtension ? curveFileName.substr(0, dot) : curveFileName);
  name += extension;
  if (name.size() > kLongestName) name.resize(kLongestName);
  return name;
}

}  // namespace picture
