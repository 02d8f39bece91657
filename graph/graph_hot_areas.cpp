/*
 * Sorts pointer positions into menu corners, pan margins and the bottom row.
 */
#include "graph/graph_hot_areas.h"

#include "graph/graph_session.h"
#include "graph/plot_area.h"

namespace graph {

PressArea pressAreaAt(int x, int y) {
  if (x < kPlotLeft && y < 20) return PressArea::yAxisMenu;
  // With kMaxX 639 and kMaxY 479 the corner begins at x 570 and y 460.
  if (x > kMaxX - 70 && y > kMaxY - 20) return PressArea::xAxisMenu;
  return PressArea::rubberBand;
}

std::optional<PanDirection> clickPanAt(int x, int y) {
  if (x > kPlotRight) return PanDirection::right;
  if (x < kPlotLeft) return PanDirection::left;
  if (y < kPlotTop) return PanDirection::up;
  if (y > kPlotBottom) return PanDirection::down;
  return std::nullopt;
}

bool onBottomRow(int y) {
  return y == kMaxY;
}

}  // namespace graph
