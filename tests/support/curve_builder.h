#pragma once

#include <utility>
#include <vector>

#include "curve/curve.h"

namespace test_support {

// Puts points into a freshly set-up curve as the readers do: 16000 to a block, each block's
// columns bound to the x and y quantities, the ranges noted, the tail sentinel after the
// last block, and the spans and scale factors a load gives.
inline void fillPoints(curve::Curve& curve, const std::vector<curve::PointValues>& points,
                       curve::QuantityCode x, curve::QuantityCode y) {
  curve.cursorBlock = curve.firstBlock;
  const auto giveColumns = [&] {
    curve::allocateColumns(curve);
    curve::bindBlockColumns(curve, x, y);
  };
  giveColumns();
  int index = 0;
  for (const curve::PointValues& point : points) {
    curve::PointBlock& block = *curve.cursorBlock;
    if (!block.hasColumns()) giveColumns();
    block.storePoint(index, point);
    block.lastIndex = static_cast<std::int16_t>(index);
    curve::notePoint(curve.ranges, point);
    if (++index == curve::kBlockPoints) {
      curve::appendBlock(curve);
      index = 0;
    }
  }
  curve::finishBlocks(curve);
  curve.areaSpan = curve.ranges.areaMax - curve.ranges.areaMin;
  curve.pressureSpan = curve.ranges.pressureMax - curve.ranges.pressureMin;
  curve.scaleFactors = {1, 1, 1};
  curve.cursorBlock = curve.firstBlock;
}

// An isotherm compressed from 100 to 20 Å² while the pressure rises from 0 to 50 mN/m.
inline std::vector<curve::PointValues> isothermPoints(int count = 200) {
  std::vector<curve::PointValues> points;
  for (int i = 0; i < count; ++i) {
    const float s = static_cast<float>(i) / static_cast<float>(count - 1);
    curve::PointValues p;
    p.area = 100 - 80 * s;
    p.pressure = 50 * s * s;
    p.time = 3 * static_cast<float>(i);
    p.troughArea = 300 - 200 * s;
    p.temperature = 20;
    points.push_back(p);
  }
  return points;
}

// A compression isotherm Π = slope·(a0 − A) recorded from A 100 down to 20 in steps of 0.5,
// one a second at 20 °C, flat at 0 above a0.
inline std::vector<curve::PointValues> linearIsotherm(float a0, float slope) {
  std::vector<curve::PointValues> points;
  for (int i = 0; i <= 160; ++i) {
    const float area = 100.0f - 0.5f * static_cast<float>(i);
    const float pressure = area < a0 ? slope * (a0 - area) : 0.0f;
    points.push_back({area, pressure, static_cast<float>(i), 0, 20});
  }
  return points;
}

// Three points of an isotherm, A 90 to 20 Å² while Π rises from 0 to 45 mN/m, on a trough of
// 200 cm² at 20 °C.
inline std::vector<curve::PointValues> threePointIsotherm() {
  std::vector<curve::PointValues> points;
  for (const auto& [area, pressure] : {std::pair{90.0f, 0.0f}, {50.0f, 10.0f}, {20.0f, 45.0f}}) {
    curve::PointValues p;
    p.area = area;
    p.pressure = pressure;
    p.troughArea = 200;
    p.temperature = 20;
    points.push_back(p);
  }
  return points;
}

}  // namespace test_support
