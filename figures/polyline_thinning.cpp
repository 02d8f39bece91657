/*
 * Splits a line into runs of neighbouring points in the same column and keeps at most four points
 * of each run.
 */
#include "figures/polyline_thinning.h"

#include <algorithm>
#include <cmath>

namespace figures {

namespace {

// The kept points of one run, given by index into the line.
void keepRun(std::span<const PagePoint> points, std::size_t first, std::size_t last,
             std::vector<PagePoint>& kept) {
  std::size_t lowest = first, highest = first;
  for (std::size_t i = first; i <= last; ++i) {
    if (points[i].y < points[lowest].y) lowest = i;
    if (points[i].y > points[highest].y) highest = i;
  }
  // min and max restore line order, and equal neighbours are then skipped. Heights 2, 5, 1 give
  // the indices 0, 1, 2, 2, so three points are kept.
  std::size_t order[] = {first, std::min(lowest, highest), std::max(lowest, highest), last};
  kept.push_back(points[first]);
  for (std::size_t k = 1; k < 4; ++k)
    if (order[k] != order[k - 1]) kept.push_back(points[order[k]]);
}

}  // namespace

std::vector<PagePoint> thinPolyline(std::span<const PagePoint> points, double cell) {
  std::vector<PagePoint> kept;
  std::size_t first = 0;
  // i goes one past the last point to close the final run. An empty line never enters the loop.
  for (std::size_t i = 1; i <= points.size(); ++i) {
    if (i < points.size() && std::floor(points[i].x / cell) == std::floor(points[first].x / cell))
      continue;
    keepRun(points, first, i - 1, kept);
    first = i;
  }
  return kept;
}

}  // namespace figures
