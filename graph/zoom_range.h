#pragma once

#include "graph/axis_range.h"

namespace graph {

// A rubber-band rectangle between two corners (g, h) and (m, l) of the plot area.
struct ZoomRectangle {
  int g = 0;
  int h = 0;
  int m = 0;
  int l = 0;

  // A rectangle without width or height is a click, not a zoom.
  bool hasArea() const { return g != m && h != l; }
};

// The limits the rectangle covers in the view, whichever way it was dragged; the axis
// fitting rounds them afterwards.
AxisRange zoomedRange(const ZoomRectangle& rectangle, const AxisRange& view);

}  // namespace graph
