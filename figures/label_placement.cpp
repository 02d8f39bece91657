#include "figures/label_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace figures {

namespace {

// Labels of equal text with points this close (in points) are one label.
constexpr double kSameSpot = 2.5;
// The search around a point: rings a label's height apart, in this many directions.
constexpr int kRings = 12;
constexpr int kDirections = 16;
// A place this far from the preferred one is joined to its point by a leader.
constexpr double kLeaderFrom = 1.5;
// What one covered curve point costs against one point of distance.
constexpr double kInkCost = 4;
constexpr double kConflictCost = 1e6;
// The grid searched when there is no free place near a point has at most this many places a
// side.
constexpr double kGridCells = 80;

Box shifted(const Box& box, double dx, double dy) {
  return {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

double overlapArea(const Box& a, const Box& b) {
  const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

int inkIn(const Box& box, std::span<const PagePoint> ink) {
  int count = 0;
  for (const PagePoint& p : ink)
    if (p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom) ++count;
  return count;
}

bool merged(const LabelRequest& request, std::span<const PlacedLabel> placed) {
  for (const PlacedLabel& label : placed)
    if (label.text == request.text && std::hypot(label.anchor.x - request.anchor.x,
                                                 label.anchor.y - request.anchor.y) <= kSameSpot)
      return true;
  return false;
}

}  // namespace

std::vector<PlacedLabel> placeLabels(std::span<const LabelRequest> requests, const Box& frame,
                                     std::vector<Box> taken, std::span<const PagePoint> ink) {
  std::vector<PlacedLabel> placed;
  for (const LabelRequest& request : requests) {
    if (merged(request, placed)) continue;
    Box best = request.preferred;
    double bestCost = std::numeric_limits<double>::infinity();
    const auto consider = [&](double dx, double dy) {
      const Box box = shifted(request.preferred, dx, dy);
      double cost = std::hypot(dx, dy) + kInkCost * inkIn(box, ink);
      if (!frame.contains(box)) cost += kConflictCost;
      for (const Box& other : taken)
        if (box.overlaps(other)) cost += kConflictCost + overlapArea(box, other);
      if (cost < bestCost) {
        bestCost = cost;
        best = box;
      }
    };
    const double step = request.preferred.height();
    for (int ring = 0; ring <= kRings; ++ring) {
      for (int d = 0; d < (ring == 0 ? 1 : kDirections); ++d) {
        const double angle = 2 * M_PI * d / kDirections;
        consider(ring * step * 1.3 * std::cos(angle), ring * step * std::sin(angle));
      }
    }
    // No free place around the point: every place of a fine grid over the frame.
    if (bestCost >= kConflictCost) {
      const double across = std::max(step / 3, frame.width() / kGridCells);
      const double down = std::max(step / 3, frame.height() / kGridCells);
      for (double top = frame.top; top + request.preferred.height() <= frame.bottom; top += down)
        for (double left = frame.left; left + request.preferred.width() <= frame.right;
             left += across)
          consider(left - request.preferred.left, top - request.preferred.top);
    }
    const double moved =
        std::hypot(best.left - request.preferred.left, best.top - request.preferred.top);
    placed.push_back({request.text, request.anchor, best, request.colour, moved > kLeaderFrom});
    taken.push_back(best);
  }
  return placed;
}

}  // namespace figures
