/*
 * Reduces a curve to the points a cursor can stand on, moves an index along them and turns two of
 * them into a stroke's result. The list is built once in the constructor; after that follow
 * changes only the index.
 */
#include "results/stroke_track.h"

#include <cmath>

#include "graph/graph_session.h"
#include "graph/pixel_mapping.h"
#include "graph/quantity_functions.h"

namespace results {

StrokeTrack::StrokeTrack(const curve::Curve& curve, const graph::AxisRange& view,
                         const PointPlot& plot, float xt) {
  bool started = false;
  for (std::optional<PointRef> at = firstPoint(curve); at; at = nextPoint(*at)) {
    const std::optional<PlottedPoint> point = plot(*at);
    if (!point) continue;
    // Cut before the view test and the pixel mapping, so 12.9 s is tested, placed and kept as 12
    // s.
    const float time = std::trunc(point->x);
    if (!view.holds(time, point->y)) continue;
    const std::int16_t column =
        graph::toPixelX(time, view.xMax - view.xMin, view.xMin, graph::session().plotWidth);
    if (!points_.empty() && points_.back().column == column) continue;
    points_.push_back({time, at->values().troughArea, point->y, column});
    // Later matches overwrite earlier ones: with times 10, 20, 30 and xt 25 the cursor starts on
    // 20.
    if (time <= xt) {
      current_ = points_.size() - 1;
      started = true;
    }
  }
  if (!started) current_ = 0;
}

bool StrokeTrack::follow(float xt, bool movedLeft, float timeMax) {
  if (points_.empty() || xt < 0 || xt > timeMax) return false;
  if (movedLeft) {
    // The index is tested before it is decremented, so the unsigned count stops after point 0
    // without wrapping. The cursor's own point is tried first.
    for (std::size_t i = current_ + 1; i-- > 0;) {
      if (points_[i].time <= xt) {
        current_ = i;
        return true;
      }
    }
  } else {
    for (std::size_t i = current_; i < points_.size(); ++i) {
      if (points_[i].time >= xt) {
        current_ = i;
        return true;
      }
    }
  }
  return false;
}

void storeStroke(analysis::ResultEntry& entry, const TrackPoint& first, const TrackPoint& second,
                 float substrateSize) {
  entry.time1 = graph::recordedTime(first.time);
  entry.point1Y = first.area;
  entry.time2 = graph::recordedTime(second.time);
  entry.point2Y = second.area;
  // The sign is dropped, so the order of the clicks does not matter: 180 and 175.25 give 4.75, and
  // a substrate area of 5 then gives a ratio of 0.95.
  entry.areaChange = std::fabs(first.plottedArea - second.plottedArea);
  if (entry.substrateArea == 0) entry.substrateArea = substrateSize;
  entry.transferRatio = entry.substrateArea != 0 ? entry.areaChange / entry.substrateArea : 0.0f;
  entry.shown = true;
  entry.holdsResult = true;
}

}  // namespace results
