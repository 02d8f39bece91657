#pragma once

#include <string>
#include <vector>

#include "curve/curve.h"
#include "tests/support/curve_files.h"
#include "tests/support/tsv_rows.h"

namespace studies_test {

using curve::PointValues;

using test_support::rowsOf;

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
