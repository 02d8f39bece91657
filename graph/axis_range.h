#pragma once

#include <ostream>

namespace graph {

// The limits of a window's two axes, in the order yMax, xMax, yMin, xMin.
struct AxisRange {
  float yMax = 0;
  float xMax = 0;
  float yMin = 0;
  float xMin = 0;

  // The point (x, y) lies in the range, its limits included.
  bool holds(float x, float y) const { return xMin <= x && x <= xMax && yMin <= y && y <= yMax; }

  bool operator==(const AxisRange&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const AxisRange& r) {
  return out << "{yMax " << r.yMax << ", xMax " << r.xMax << ", yMin " << r.yMin << ", xMin "
             << r.xMin << "}";
}

}  // namespace graph
