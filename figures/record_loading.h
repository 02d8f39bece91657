#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "curve/curve.h"
#include "curve/curve_kind.h"

namespace figures {

// A record read for a figure or a table.
struct LoadedRecord {
  std::string path;
  // The file name without its folder, for legends and summaries.
  std::string name;
  // The kind the file's extension gives (TXT, CSV or XLSX for an import).
  curve::CurveKind fileKind = curve::CurveKind::ISO;
  std::unique_ptr<curve::Curve> curve;
  // Every point in recording order.
  std::vector<curve::PointValues> points;
  // The import's notices (UTF-8), given whether or not the file could be read.
  std::vector<std::string> notices;

  // An isotherm (.ISO, a hysteresis run, or a file imported as an isotherm).
  bool isIsotherm() const;
};

// Reads a record as the program opens it: the same reader and post-processing (the stored
// analyses recomputed), an import (.TXT, .CSV, .XLSX) as an isotherm, or as a deposition run
// when deposition is set. Returns the problem when the file cannot be read.
std::optional<std::string> loadRecord(const std::string& path, LoadedRecord& record,
                                      bool deposition = false);

}  // namespace figures
