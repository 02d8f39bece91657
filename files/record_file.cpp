/*
 * Sets up a curve and a request from the path and options, lets readCurveData fill the curve, and
 * hands it over only when no problem came back. readRecordFile is the same reading with its
 * results spread over the caller's variables.
 */
#include "files/record_file.h"

#include "curve/curve_kind.h"
#include "curve/path_split.h"
#include "files/curve_reader.h"
#include "files/file_store.h"

namespace files {

using curve::CurveKind;

RecordRead readRecord(const std::string& path, const RecordReadOptions& options) {
  RecordRead read;
  const std::optional<CurveKind> kind = curve::kindOfPath(path);
  if (!kind) {
    read.problem = "not a curve file (.ISO, .DPS, .P_T, .HYS, .TXT, .CSV, .XLSX)";
    return read;
  }
  const bool imported = curve::isImport(*kind);
  const bool isotherm = *kind == CurveKind::ISO || (imported && !options.deposition);
  std::string setUpPath = path;
  // The curve is set up under a record's name, data.txt as data.ISO or data.DPS, while the request
  // keeps the real path to read from.
  if (imported) curve::replaceExtension(setUpPath, isotherm ? "ISO" : "DPS");
  auto curve = std::make_unique<curve::Curve>(setUpPath);
  CurveReadRequest request;
  request.path = path;
  request.fileDate = options.fileDate;
  bindStartingQuantities(request, isotherm);
  request.textIsIsotherm = !options.deposition;
  request.subphaseTemperature = options.subphaseTemperature;
  request.notices = &read.notices;
  read.problem = readCurveData(*curve, request, fileStore());
  // After a problem the partly filled curve is dropped here.
  if (!read.problem) read.curve = std::move(curve);
  return read;
}

std::optional<std::string> readRecordFile(const std::string& path, const std::string& fileDate,
                                          std::unique_ptr<curve::Curve>& curve,
                                          std::vector<std::string>* notices) {
  RecordReadOptions options;
  options.fileDate = fileDate;
  RecordRead read = readRecord(path, options);
  // Replaces the caller's curve even on failure, leaving it empty; notices are appended to those
  // already there.
  curve = std::move(read.curve);
  if (notices != nullptr) {
    for (std::string& notice : read.notices) notices->push_back(std::move(notice));
  }
  return read.problem;
}

}  // namespace files
