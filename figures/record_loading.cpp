/*
 * Loads one record through the shared reader, converts its messages from code page 437 to UTF-8
 * and flattens its point blocks into one list.
 */
#include "figures/record_loading.h"

#include "files/cp437.h"
#include "files/record_file.h"

namespace figures {

using curve::CurveKind;

bool LoadedRecord::isIsotherm() const {
  // An import's extension does not tell what it holds, so the curve decides; without a curve the
  // answer is no.
  if (curve::isImport(fileKind)) return curve != nullptr && !curve->isDeposition;
  return fileKind == CurveKind::ISO || fileKind == CurveKind::HYS;
}

std::optional<std::string> loadRecord(const std::string& path, LoadedRecord& record,
                                      bool deposition) {
  record.path = path;
  const std::size_t slash = path.find_last_of('/');
  record.name = slash == std::string::npos ? path : path.substr(slash + 1);
  files::RecordReadOptions options;
  options.deposition = deposition;
  files::RecordRead read = files::readRecord(path, options);
  record.notices.clear();
  for (const std::string& notice : read.notices) {
    record.notices.push_back(files::cp437ToUtf8(notice));
  }
  record.curve = std::move(read.curve);
  // On failure the function leaves before fileKind and points are set, so they keep their earlier
  // values, while name, notices and curve are already replaced.
  if (read.problem) return files::cp437ToUtf8(*read.problem);
  record.fileKind = *curve::kindOfPath(path);
  record.points.clear();
  curve::forEachPoint(*record.curve, [&](const curve::PointBlock& block, int i) {
    record.points.push_back(block.pointAt(i));
  });
  return std::nullopt;
}

}  // namespace figures
