#pragma once

#include "graph/axis_range.h"

namespace graph {

// A screen position held to the plot area, corners included.
struct PlotPixel {
  int x = 0;
  int y = 0;

  bool operator==(const PlotPixel&) const = default;
};
PlotPixel clampToPlot(int x, int y);

// The values a screen column and row stand for in the range, over the plot's plotWidth and
// plotHeight: column 50 is xMin and row maxY − 18 is yMin.
float columnValue(int column, const AxisRange& range);
float rowValue(int row, const AxisRange& range);

}  // namespace graph
