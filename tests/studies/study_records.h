#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "curve/curve.h"
#include "tests/support/curve_files.h"

namespace studies_test {

using curve::PointValues;

// The cells of a tab-separated text, line by line.
inline std::vector<std::vector<std::string>> rowsOf(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    rows.push_back(cells);
  }
  return rows;
}

// Writes an isotherm record with the points, its subphase temperature given as the record's
// text holds it.
inline void writeIsotherm(const test_support::TempFolder& folder, const std::string& name,
                          const std::vector<PointValues>& points,
                          const std::string& subphaseTemperature = "20") {
  const curve::CurveKind kind =
      name.ends_with(".HYS") ? curve::CurveKind::HYS : curve::CurveKind::ISO;
  test_support::writeCurveFile(folder, name, kind, points, [&](curve::Curve& c) {
    c.texts[curve::kSubphaseTemperatureText] = subphaseTemperature;
  });
}

}  // namespace studies_test
