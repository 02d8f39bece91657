/*
 * Takes the curve and window chains apart one node at a time, so long chains do not nest
 * destructor calls.
 */
#include "graph/graph_window.h"

namespace graph {

GraphWindow::~GraphWindow() {
  std::unique_ptr<curve::Curve> curve = std::move(firstCurve);
  while (curve != nullptr) curve = std::move(curve->nextCurve);
}

WindowList::~WindowList() {
  std::unique_ptr<GraphWindow> window = std::move(firstWindow);
  while (window != nullptr) window = std::move(window->nextWindow);
}

}  // namespace graph
