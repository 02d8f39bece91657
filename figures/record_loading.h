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
  // The kind the file's extension gives (TXT for a text import).
  curve::CurveKind fileKind = curve::CurveKind::ISO;
  std::unique_ptr<curve::Curve> curve;
  // Every point in recording order.
  std::vector<curve::PointValues> points;

  // An isotherm (.ISO, a hysteresis run, or a text file imported as an isotherm).
  bool isIsotherm() const;
};

// Reads a record as the program opens it: the same reader and post-processing (the stored
// analyses recomputed), a text file imported as an isotherm. Returns the problem when the file
// cannot be read.
std::optional<std::string> loadRecord(const std::string& path, LoadedRecord& record);

}  // namespace figures
