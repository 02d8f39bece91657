#include "graph/zoom_range.h"

#include <algorithm>

#include "graph/pointer_values.h"

namespace graph {

AxisRange zoomedRange(const ZoomRectangle& r, const AxisRange& view) {
  AxisRange zoomed;
  zoomed.xMin = columnValue(std::min(r.g, r.m), view);
  zoomed.xMax = columnValue(std::max(r.g, r.m), view);
  // Rows grow downwards, so the lower row gives the smaller value.
  zoomed.yMin = rowValue(std::max(r.h, r.l), view);
  zoomed.yMax = rowValue(std::min(r.h, r.l), view);
  return zoomed;
}

}  // namespace graph
