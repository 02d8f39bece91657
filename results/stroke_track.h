#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/result_entry.h"
#include "results/pick_track.h"

namespace results {

// One point the deposition cursor can stand on: the plotted time in whole seconds, the
// stored and the plotted trough area, and its screen column.
struct TrackPoint {
  float time = 0;
  float area = 0;
  float plottedArea = 0;
  std::int16_t column = 0;
};

// The points of a deposition curve the cursor moves over: the visible ones, at most one per
// screen column (the first of a column), in recording order.
class StrokeTrack {
 public:
  // plot gives the plotted time and trough area of a point; the cursor starts on the last
  // track point at or before the time xt, or on the first when there is none.
  StrokeTrack(const curve::Curve& curve, const graph::AxisRange& view, const PointPlot& plot,
              float xt);

  bool empty() const { return points_.empty(); }
  const std::vector<TrackPoint>& points() const { return points_; }
  const TrackPoint& current() const { return points_[current_]; }
  std::size_t currentIndex() const { return current_; }

  // Follows a mouse move to the time xt: moving left the first point at or before it going
  // back from the cursor, moving right the first at or after it going on. Times before 0 or
  // after timeMax are ignored, and when no point is found the cursor stays. Returns whether
  // the cursor moved.
  bool follow(float xt, bool movedLeft, float timeMax);

 private:
  std::vector<TrackPoint> points_;
  std::size_t current_ = 0;
};

// Stores a stroke picked from first to second in the entry: both ends (their times as
// recorded, not counted from t0), dS from the plotted areas, the substrate area from the
// curve's substrate size when the entry has none, and Kdep (0 without a substrate area).
void storeStroke(analysis::ResultEntry& entry, const TrackPoint& first, const TrackPoint& second,
                 float substrateSize);

}  // namespace results
