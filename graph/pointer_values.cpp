/*
 * Turns pointer pixels back into axis values, running the scale of toPixelX and toPixelY
 * backwards.
 */
#include "graph/pointer_values.h"

#include <algorithm>

#include "graph/graph_session.h"
#include "graph/plot_area.h"

namespace graph {

PlotPixel clampToPlot(int x, int y) {
  return {std::clamp(x, kPlotLeft, kPlotRight), std::clamp(y, kPlotTop, kPlotBottom)};
}

// A range of 10 to 30 over a plotWidth of 500 gives column 175 the value 10 + 125 · 20 / 500 = 15.
float columnValue(int column, const AxisRange& range) {
  const double span = static_cast<double>(range.xMax) - range.xMin;
  return static_cast<float>(range.xMin + (column - kPlotLeft) * span / session().plotWidth);
}

// Rows grow downwards, so the offset counts up from kPlotBottom.
float rowValue(int row, const AxisRange& range) {
  const double span = static_cast<double>(range.yMax) - range.yMin;
  return static_cast<float>(range.yMin + (kPlotBottom - row) * span / session().plotHeight);
}

}  // namespace graph
