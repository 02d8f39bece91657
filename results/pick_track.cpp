/*
 * Walks a curve's points across its linked blocks and keeps the pick cursor on one of them.
 * nextPoint and previousPoint step through the blocks; PickTrack tries each point they give
 * through its plot function and stops at the first that is in view and on the wanted side of the
 * mouse. A search that finds nothing in follow leaves the cursor where it was.
 */
#include "results/pick_track.h"

#include <algorithm>

#include "graph/pointer_values.h"

namespace results {

namespace {

constexpr int kPickLeft = 50;
constexpr int kPickRight = 639 - 5;

// A block must be linked on both sides and hold at least one point, so the outer blocks of the
// list and empty ones end a walk.
bool isDataBlock(const curve::PointBlock* block) {
  return block != nullptr && block->next != nullptr && block->prev != nullptr &&
         block->lastIndex >= 0;
}

}  // namespace

int pickColumn(int mouseX) {
  return std::clamp(mouseX, kPickLeft, kPickRight);
}

float targetValue(int column, const graph::AxisRange& view) {
  return graph::columnValue(column, view);
}

std::optional<PointRef> nextPoint(const PointRef& point) {
  if (point.index < point.block->lastIndex) return PointRef{point.block, point.index + 1};
  // The points go on in the next block only after a full one, as every walk of a curve has it.
  if (!point.block->isFull() || !isDataBlock(point.block->next.get())) return std::nullopt;
  return PointRef{point.block->next.get(), 0};
}

std::optional<PointRef> previousPoint(const PointRef& point) {
  if (point.index > 0) return PointRef{point.block, point.index - 1};
  curve::PointBlock* before = point.block->prev;
  if (!isDataBlock(before)) return std::nullopt;
  return PointRef{before, before->lastIndex};
}

std::optional<PointRef> firstPoint(const curve::Curve& curve) {
  if (!isDataBlock(curve.firstBlock)) return std::nullopt;
  return PointRef{curve.firstBlock, 0};
}

std::optional<PointRef> lastPoint(const curve::Curve& curve) {
  std::optional<PointRef> point = firstPoint(curve);
  if (!point) return point;
  // Crosses blocks under the same conditions as nextPoint, so it ends on the point a full walk
  // would reach.
  while (point->block->isFull() && isDataBlock(point->block->next.get())) {
    point->block = point->block->next.get();
  }
  point->index = point->block->lastIndex;
  return point;
}

bool PickTrack::accepts(const PlottedPoint& point, float xt, bool atOrLeft) const {
  if (!view_.holds(point.x, point.y)) return false;
  // Equality passes on both sides, so a point exactly under the mouse can be picked from either
  // direction.
  return atOrLeft ? point.x <= xt : point.x >= xt;
}

bool PickTrack::start(float xt) {
  const bool atOrLeft = mode_ != analysis::ResultKind::am;
  for (std::optional<PointRef> at = firstPoint(curve_); at; at = nextPoint(*at)) {
    const std::optional<PlottedPoint> point = plot_(*at);
    if (point && accepts(*point, xt, atOrLeft)) {
      current_ = point;
      return true;
    }
  }
  if (mode_ != analysis::ResultKind::ax && mode_ != analysis::ResultKind::am) return false;
  // The last point is taken without the visibility test. If it cannot be plotted, current_ stays
  // empty although the result is true.
  if (const std::optional<PointRef> last = lastPoint(curve_)) current_ = plot_(*last);
  return true;
}

bool PickTrack::follow(float xt, bool movedLeft) {
  if (!current_ || xt < view_.xMin || xt > view_.xMax) return false;
  const bool xFallsForward = mode_ != analysis::ResultKind::am;
  // With Ax, x values of 60, 55 and 48 and a target of 50, a move to the left walks forward from
  // 60 to 48. For Am the same move walks backward.
  const bool forward = movedLeft == xFallsForward;
  // The current point is tried first, so the cursor stays put while it still satisfies the target:
  // at 48, a mouse moving left to 50 keeps it.
  for (std::optional<PointRef> at = current_->at; at;
       at = forward ? nextPoint(*at) : previousPoint(*at)) {
    const std::optional<PlottedPoint> point = plot_(*at);
    if (point && accepts(*point, xt, movedLeft)) {
      current_ = point;
      return true;
    }
  }
  return false;
}

}  // namespace results
