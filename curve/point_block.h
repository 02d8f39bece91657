#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "curve/quantity_code.h"

namespace curve {

// Points per block: one column array of singles stays within 64 KB.
inline constexpr int kBlockPoints = 16000;
inline constexpr std::int16_t kFullBlockIndex = kBlockPoints - 1;

// The five values of one point, in the order a curve file stores them.
struct PointValues {
  float area = 0;         // A, Å²
  float pressure = 0;     // Π, mN/m
  float time = 0;         // t, s
  float troughArea = 0;   // S, cm²
  float temperature = 0;  // °C

  bool operator==(const PointValues&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PointValues& point);

// One chunk of a curve's points, stored column by column. A block owns the block after it;
// the chain starts and ends with a sentinel block without columns.
struct PointBlock {
  std::unique_ptr<PointBlock> next;
  PointBlock* prev = nullptr;
  float* yColumn = nullptr;  // the column bound to the y axis, or none
  float* xColumn = nullptr;  // the column bound to the x axis, or none
  std::vector<float> pressure;
  std::vector<float> area;
  std::vector<float> time;
  std::vector<float> troughArea;
  std::vector<float> temperature;
  // Index of the last point stored, 0..15999; −1 while the block holds none.
  std::int16_t lastIndex = -1;

  bool hasColumns() const { return !area.empty(); }
  bool isFull() const { return lastIndex == kFullBlockIndex; }
  PointValues pointAt(int i) const {
    const auto k = static_cast<std::size_t>(i);
    return {area[k], pressure[k], time[k], troughArea[k], temperature[k]};
  }
  void storePoint(int i, const PointValues& point) {
    const auto k = static_cast<std::size_t>(i);
    area[k] = point.area;
    pressure[k] = point.pressure;
    time[k] = point.time;
    troughArea[k] = point.troughArea;
    temperature[k] = point.temperature;
  }
};

// The column a quantity is drawn from: Π and G the pressure, A the area, S the trough area,
// T the time, Z the temperature. None for any other code, and for a block without columns.
float* columnFor(PointBlock& block, QuantityCode code);

// True for the codes that name a column (every code of QuantityCode); a binding to any
// other code leaves a block's column unchanged.
bool namesColumn(QuantityCode code);

}  // namespace curve
