#pragma once

#include "graph/graph_window.h"

namespace graph {

// Repaints the window completely: background, margins, frame, axes and every curve, the
// current one last with its child windows. Callers hide the current curve's child windows
// first.
void redrawWindow(GraphWindow& window);

}  // namespace graph
