#include "figures/record_loading.h"

#include "curve/path_split.h"
#include "files/curve_reader.h"
#include "files/file_store.h"

namespace figures {

using curve::CurveKind;

bool LoadedRecord::isIsotherm() const {
  return fileKind == CurveKind::ISO || fileKind == CurveKind::HYS || fileKind == CurveKind::TXT;
}

std::optional<std::string> loadRecord(const std::string& path, LoadedRecord& record) {
  const std::optional<CurveKind> kind = curve::kindOfPath(path);
  if (!kind) return "not a curve file (.ISO, .DPS, .P_T, .HYS, .TXT)";
  record.path = path;
  const std::size_t slash = path.find_last_of('/');
  record.name = slash == std::string::npos ? path : path.substr(slash + 1);
  record.fileKind = *kind;
  // A text file is set up as the isotherm it is imported as.
  std::string setUpPath = path;
  if (*kind == CurveKind::TXT) curve::replaceExtension(setUpPath, "ISO");
  record.curve = std::make_unique<curve::Curve>(setUpPath);
  files::CurveReadRequest request;
  request.path = path;
  const bool timeAxes =
      *kind == CurveKind::DPS || *kind == CurveKind::P_T || *kind == CurveKind::HYS;
  request.xQuantity = timeAxes ? curve::QuantityCode::time : curve::QuantityCode::area;
  request.yQuantity = timeAxes ? curve::QuantityCode::troughArea : curve::QuantityCode::pressure;
  request.textIsIsotherm = true;
  if (std::optional<std::string> problem =
          files::readCurveData(*record.curve, request, files::fileStore())) {
    record.curve.reset();
    return problem;
  }
  record.points.clear();
  curve::forEachPoint(*record.curve, [&](const curve::PointBlock& block, int i) {
    record.points.push_back(block.pointAt(i));
  });
  return std::nullopt;
}

}  // namespace figures
