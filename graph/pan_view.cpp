/*
 * Moves a view one step along one axis and returns the moved copy; the span is kept, and the view
 * stops flush against the limit when a full step would reach or pass it.
 */
#include "graph/pan_view.h"

namespace graph {

namespace {

// One axis moved towards its upper limit by step, or against that limit.
void panUp(float& low, float& high, float limit, float step) {
  if (high + step < limit) {
    low += step;
    high += step;
  } else {
    // With a view of 60 to 90, a limit of 100 and a step of 20, 110 is too far, so the view
    // becomes 70 to 100.
    const float span = high - low;
    high = limit;
    low = high - span;
  }
}

void panDown(float& low, float& high, float limit, float step) {
  if (low - step > limit) {
    low -= step;
    high -= step;
  } else {
    const float span = high - low;
    low = limit;
    high = low + span;
  }
}

}  // namespace

AxisRange pannedView(AxisRange view, const AxisRange& limits, float xStep, float yStep,
                     PanDirection direction) {
  switch (direction) {
    case PanDirection::right:
      panUp(view.xMin, view.xMax, limits.xMax, xStep);
      break;
    case PanDirection::left:
      panDown(view.xMin, view.xMax, limits.xMin, xStep);
      break;
    case PanDirection::up:
      panUp(view.yMin, view.yMax, limits.yMax, yStep);
      break;
    case PanDirection::down:
      panDown(view.yMin, view.yMax, limits.yMin, yStep);
      break;
  }
  return view;
}

}  // namespace graph
