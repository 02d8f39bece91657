/*
 * Exchanges the two ends of a result in place; calling the same swap twice restores the entry.
 */
#include "analysis/result_entry.h"

#include <utility>

namespace analysis {

void ResultEntry::swapPoints() {
  std::swap(point1X, point2X);
  std::swap(point1Y, point2Y);
  std::swap(marker1, marker2);
}

void ResultEntry::swapStrokeEnds() {
  std::swap(point1Y, point2Y);
  std::swap(time1, time2);
  std::swap(marker1, marker2);
}

}  // namespace analysis
