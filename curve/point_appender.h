#pragma once

#include "curve/curve.h"

namespace curve {

// Fills a freshly set-up curve with points in recording order, the way the readers do: the
// first block gets its columns (bound to the window's two quantities) at once, every later
// block when its first point arrives; a full block is closed and a new one appended; every
// point widens the ranges. finish leaves the empty tail sentinel.
class PointAppender {
 public:
  PointAppender(Curve& curve, QuantityCode xQuantity, QuantityCode yQuantity);
  void add(const PointValues& point);
  void finish();

 private:
  void giveColumns();

  Curve& curve_;
  QuantityCode x_;
  QuantityCode y_;
  int index_ = 0;
};

}  // namespace curve
