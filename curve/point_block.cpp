/*
 * Matches quantity codes to a block's column arrays and prints points as text. The returned
 * pointers go straight into column storage, so they hold only while that column is neither resized
 * nor freed.
 */
#include "curve/point_block.h"

#include <ostream>

namespace curve {

std::ostream& operator<<(std::ostream& out, const PointValues& p) {
  return out << "(A " << p.area << ", Pi " << p.pressure << ", t " << p.time << ", S "
             << p.troughArea << ", T " << p.temperature << ")";
}

namespace {

float* dataOf(Column& column) {
  // An empty vector's data() need not be null, so a missing column is turned into a definite null.
  return column.empty() ? nullptr : column.data();
}

}  // namespace

float* columnFor(PointBlock& block, QuantityCode code) {
  switch (code) {
    case QuantityCode::pressure:
    // The product has no column of its own and shares the pressure column.
    case QuantityCode::pressureArea:
      return dataOf(block.pressure);
    case QuantityCode::area:
      return dataOf(block.area);
    case QuantityCode::troughArea:
      return dataOf(block.troughArea);
    case QuantityCode::time:
      return dataOf(block.time);
    case QuantityCode::temperature:
      return dataOf(block.temperature);
  }
  // An enum value converted from a raw byte can match none of the cases.
  return nullptr;
}

bool namesColumn(QuantityCode code) {
  switch (code) {
    case QuantityCode::pressure:
    case QuantityCode::pressureArea:
    case QuantityCode::area:
    case QuantityCode::troughArea:
    case QuantityCode::time:
    case QuantityCode::temperature:
      return true;
  }
  return false;
}

}  // namespace curve
