/*
 * Switches one axis of the current window to another quantity by resetting a column pointer in the
 * blocks of its curves.
 */
#include "graph/bind_columns.h"

#include "graph/graph_session.h"

namespace graph {

void bindColumns(Axis axis, QuantityCode code) {
  GraphWindow* window = currentWindow();
  // Checked first, so a code without a column leaves the earlier bindings alone.
  if (window == nullptr || !curve::namesColumn(code)) return;
  for (curve::Curve* curve = window->firstCurve.get(); curve != nullptr;
       curve = curve->nextCurve.get()) {
    for (curve::PointBlock* block = curve->firstBlock; block != nullptr && block->next != nullptr;
         block = block->next.get()) {
      float* column = curve::columnFor(*block, code);
      (axis == Axis::x ? block->xColumn : block->yColumn) = column;
    }
  }
}

}  // namespace graph
