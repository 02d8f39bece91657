#pragma once

#include <span>
#include <vector>

namespace figures {

// A point on the page.
struct PagePoint {
  double x = 0;
  double y = 0;
  bool operator==(const PagePoint&) const = default;
};

// Thins a polyline for drawing at a resolution of `cell` page units across: each run of
// consecutive points that fall in one column of that width keeps its first point, its lowest and
// highest points and its last one, in their order. Drawn at that resolution the thinned line
// covers what the whole line covers, however many points share a column: a million points of a
// noisy record become a few per column.
std::vector<PagePoint> thinPolyline(std::span<const PagePoint> points, double cell);

}  // namespace figures
