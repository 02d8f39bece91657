#pragma once

#include <cmath>
#include <vector>

#include "curve/curve.h"
#include "curve/curve_ranges.h"
#include "results/pick_track.h"
#include "tests/support/curve_builder.h"

namespace results_test {

using curve::PointValues;

// Plots area against pressure as an A–Π window does.
inline std::optional<results::PlottedPoint> areaPressure(const results::PointRef& at) {
  const PointValues v = at.values();
  return results::PlottedPoint{at, v.area, v.pressure};
}

// Plots Π against Π·A·0.01 as a Π–G window does.
inline std::optional<results::PlottedPoint> pressureProduct(const results::PointRef& at) {
  const PointValues v = at.values();
  return results::PlottedPoint{at, v.pressure, curve::pressureAreaProduct(v.pressure, v.area)};
}

// Plots time against trough area as a T–S window does.
inline std::optional<results::PlottedPoint> timeTroughArea(const results::PointRef& at) {
  const PointValues v = at.values();
  return results::PlottedPoint{at, v.time, v.troughArea};
}

// A compression isotherm Π = a·(A0 − A) recorded from A 100 down to 20 in steps of 0.5, flat
// at 0 above A0.
inline constexpr float kA0 = 60;
inline constexpr float kSlope = 1.5f;
inline std::vector<PointValues> linearIsotherm() {
  return test_support::linearIsotherm(kA0, kSlope);
}

// The point of a curve whose area is the value (the first one).
inline results::PlottedPoint pointAtArea(curve::Curve& curve, float area) {
  for (std::optional<results::PointRef> at = results::firstPoint(curve); at;
       at = results::nextPoint(*at)) {
    if (at->values().area == area) return *areaPressure(*at);
  }
  return {};
}

inline void fill(curve::Curve& curve, const std::vector<PointValues>& points) {
  test_support::fillPoints(curve, points, curve::QuantityCode::area, curve::QuantityCode::pressure);
}

}  // namespace results_test
