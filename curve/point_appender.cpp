/*
 * Supplies the block changes behind the point-adding calls, keeping the write index in step with
 * the curve's cursorBlock.
 */
#include "curve/point_appender.h"

namespace curve {

PointAppender::PointAppender(Curve& curve, QuantityCode xQuantity, QuantityCode yQuantity)
    : curve_(curve), x_(xQuantity), y_(yQuantity) {
  giveColumns();
}

// The new block gets no columns here, so it can remain as the tail sentinel.
void PointAppender::nextBlock() {
  appendBlock(curve_);
  index_ = 0;
}

void PointAppender::finish() {
  finishBlocks(curve_);
}

void PointAppender::giveColumns() {
  allocateColumns(curve_);
  bindBlockColumns(curve_, x_, y_);
}

}  // namespace curve
