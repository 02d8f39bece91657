#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <new>
#include <utility>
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

// An allocator that leaves new floats as they are instead of zeroing them: a block's column
// is written point by point before any point is read, so a new block costs no zero-fill.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  explicit UninitialisedAllocator(const UninitialisedAllocator<U>&) {}

  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    if constexpr (sizeof...(Args) == 0) {
      ::new (static_cast<void*>(place)) U;
    } else {
      ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
  }
};

// One column of a block: kBlockPoints values, of which those up to the block's lastIndex
// hold points; the others are unspecified.
using Column = std::vector<float, UninitialisedAllocator<float>>;

// One chunk of a curve's points, stored column by column. A block owns the block after it;
// the chain starts and ends with a sentinel block without columns.
struct PointBlock {
  std::unique_ptr<PointBlock> next;
  PointBlock* prev = nullptr;
  float* yColumn = nullptr;  // the column bound to the y axis, or none
  float* xColumn = nullptr;  // the column bound to the x axis, or none
  Column pressure;
  Column area;
  Column time;
  Column troughArea;
  Column temperature;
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
