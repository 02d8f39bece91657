#pragma once

#include <algorithm>
#include <cstddef>

#include "curve/curve.h"

namespace curve {

// Fills a freshly set-up curve with points in recording order, the way the readers do: the
// first block gets its columns (bound to the window's two quantities) at once, every later
// block when its first point arrives; a full block is closed and a new one appended; every
// point widens the ranges. finish leaves the empty tail sentinel.
class PointAppender {
 public:
  PointAppender(Curve& curve, QuantityCode xQuantity, QuantityCode yQuantity);
  void add(const PointValues& point) {
    PointBlock& block = *curve_.cursorBlock;
    if (!block.hasColumns()) giveColumns();
    block.storePoint(index_, point);
    block.lastIndex = static_cast<std::int16_t>(index_);
    notePoint(curve_.ranges, point);
    if (++index_ == kBlockPoints) nextBlock();
  }
  // Adds the points pointAt(0) … pointAt(count − 1) in order, as add would one by one; the
  // ranges are widened in a local copy, which the column stores cannot touch.
  template <class PointAt>
  void addEach(std::size_t count, PointAt&& pointAt) {
    CurveRanges ranges = curve_.ranges;
    for (std::size_t done = 0; done < count;) {
      PointBlock& block = *curve_.cursorBlock;
      if (!block.hasColumns()) giveColumns();
      const auto room = static_cast<std::size_t>(kBlockPoints - index_);
      const std::size_t run = std::min(count - done, room);
      float* const area = block.area.data() + index_;
      float* const pressure = block.pressure.data() + index_;
      float* const time = block.time.data() + index_;
      float* const troughArea = block.troughArea.data() + index_;
      float* const temperature = block.temperature.data() + index_;
      for (std::size_t k = 0; k < run; ++k) {
        const PointValues p = pointAt(done + k);
        area[k] = p.area;
        pressure[k] = p.pressure;
        time[k] = p.time;
        troughArea[k] = p.troughArea;
        temperature[k] = p.temperature;
        notePoint(ranges, p);
      }
      done += run;
      index_ += static_cast<int>(run);
      block.lastIndex = static_cast<std::int16_t>(index_ - 1);
      if (index_ == kBlockPoints) nextBlock();
    }
    curve_.ranges = ranges;
  }
  void finish();

 private:
  void giveColumns();
  void nextBlock();

  Curve& curve_;
  QuantityCode x_;
  QuantityCode y_;
  int index_ = 0;
};

}  // namespace curve
