#pragma once

#include "graph/graph_session.h"

namespace graph {

// The plot area of the screen, corners included: columns 50 … maxX − 4, rows 4 … maxY − 18.
inline constexpr int kPlotLeft = 50;
inline constexpr int kPlotTop = 4;
inline constexpr int kPlotRight = kMaxX - 4;
inline constexpr int kPlotBottom = kMaxY - 18;

}  // namespace graph
