#pragma once

#include <functional>
#include <string>
#include <vector>

#include "curve/curve.h"
#include "curve/curve_kind.h"
#include "files/curve_writer.h"
#include "tests/support/curve_builder.h"
#include "tests/support/program_run.h"

namespace test_support {

// Writes a curve file of the kind into the folder with the program's own writer: the points,
// and whatever adjust sets in the curve (header fields, texts) before it is written.
inline void writeCurveFile(const TempFolder& folder, const std::string& name, curve::CurveKind kind,
                           const std::vector<curve::PointValues>& points,
                           const std::function<void(curve::Curve&)>& adjust = {}) {
  curve::Curve curve(name);
  fillPoints(curve, points, curve::QuantityCode::area, curve::QuantityCode::pressure);
  if (kind == curve::CurveKind::DPS) curve.depositionList = curve::makeDepositionList();
  if (adjust) adjust(curve);
  const std::vector<std::uint8_t> bytes = files::curveFileBytes(curve, kind);
  folder.write(name, std::string(bytes.begin(), bytes.end()));
}

}  // namespace test_support
