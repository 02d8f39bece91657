#include "files/record_file.h"

#include "curve/curve_kind.h"
#include "curve/path_split.h"
#include "files/curve_reader.h"
#include "files/file_store.h"

namespace files {

using curve::CurveKind;

std::optional<std::string> readRecordFile(const std::string& path, const std::string& fileDate,
                                          std::unique_ptr<curve::Curve>& curve,
                                          std::vector<std::string>* notices, bool textIsIsotherm) {
  curve.reset();
  const std::optional<CurveKind> kind = curve::kindOfPath(path);
  if (!kind) return "not a curve file (.ISO, .DPS, .P_T, .HYS, .TXT)";
  const bool text = *kind == CurveKind::TXT;
  std::string setUpPath = path;
  if (text) curve::replaceExtension(setUpPath, textIsIsotherm ? "ISO" : "DPS");
  auto read = std::make_unique<curve::Curve>(setUpPath);
  const bool isotherm = *kind == CurveKind::ISO || (text && textIsIsotherm);
  CurveReadRequest request;
  request.path = path;
  request.fileDate = fileDate;
  bindStartingQuantities(request, isotherm);
  request.textIsIsotherm = textIsIsotherm;
  request.notices = notices;
  if (std::optional<std::string> problem = readCurveData(*read, request, fileStore()))
    return problem;
  curve = std::move(read);
  return std::nullopt;
}

}  // namespace files
