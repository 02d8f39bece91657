/*
 * Fills a LoadedRecord from a file and flattens the curve's blocks into one list of points.
 */
#include "figures/record_loading.h"

#include "files/record_file.h"

namespace figures {

using curve::CurveKind;

bool LoadedRecord::isIsotherm() const {
  return fileKind == CurveKind::ISO || fileKind == CurveKind::HYS || fileKind == CurveKind::TXT;
}

std::optional<std::string> loadRecord(const std::string& path, LoadedRecord& record) {
  record.path = path;
  const std::size_t slash = path.find_last_of('/');
  record.name = slash == std::string::npos ? path : path.substr(slash + 1);
  // On failure the path and name are already set, while fileKind and points keep their former
  // values.
  if (std::optional<std::string> problem = files::readRecordFile(path, "", record.curve))
    return problem;
  record.fileKind = *curve::kindOfPath(path);
  // Without this, a record loaded into twice would still hold the points of the first file.
  record.points.clear();
  curve::forEachPoint(*record.curve, [&](const curve::PointBlock& block, int i) {
    record.points.push_back(block.pointAt(i));
  });
  return std::nullopt;
}

}  // namespace figures
