#pragma once

#include <cstddef>

#include "curve/curve.h"
#include "graph/quantity.h"

namespace graph {

// A value transform of the quantity functions with what it reads from the current curve
// and window taken once, for a pass over the points of one curve: it gives each point the
// value the transform would give it while nothing else changes. A transform it does not know
// is called as it is (with pointIndex and the curve's cursorBlock kept by the caller).
class ResolvedTransform {
 public:
  // Resolves transform for the points of curve. Like the transform's first call it replaces
  // a reference of 0 by 1 in the current curve's header, so call it only when a point is
  // about to be transformed.
  ResolvedTransform(ValueTransform transform, const curve::Curve& curve);

  bool isIdentity() const { return kind_ == Kind::identity; }

  // The plotted value of value, point k of block.
  float operator()(float value, const curve::PointBlock& block, std::size_t k) const {
    switch (kind_) {
      case Kind::identity:
        return value;
      case Kind::zero:
        return 0;
      case Kind::less:
        return value - operand_;
      case Kind::ratio:
        return static_cast<float>(static_cast<double>(value) / operand_);
      case Kind::pressureArea:
        return curve::pressureAreaProduct(block.pressure[k], block.area[k]);
      case Kind::call:
        break;
    }
    return transform_(value);
  }

 private:
  enum class Kind { identity, zero, less, ratio, pressureArea, call };

  Kind kind_ = Kind::call;
  float operand_ = 0;
  ValueTransform transform_;
};

}  // namespace graph
