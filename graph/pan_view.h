#pragma once

#include "graph/axis_range.h"

namespace graph {

enum class PanDirection { right, left, up, down };

// The view moved one step (xStep for right and left, yStep for up and down) in the
// direction. A step that would pass the automatic range's limit on that side puts the view
// against the limit instead, keeping its span.
AxisRange pannedView(AxisRange view, const AxisRange& limits, float xStep, float yStep,
                     PanDirection direction);

}  // namespace graph
