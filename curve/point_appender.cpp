#include "curve/point_appender.h"

namespace curve {

PointAppender::PointAppender(Curve& curve, QuantityCode xQuantity, QuantityCode yQuantity)
    : curve_(curve), x_(xQuantity), y_(yQuantity) {
  giveColumns();
}

void PointAppender::add(const PointValues& point) {
  PointBlock& block = *curve_.cursorBlock;
  if (!block.hasColumns()) giveColumns();
  block.storePoint(index_, point);
  block.lastIndex = static_cast<std::int16_t>(index_);
  notePoint(curve_.ranges, point);
  if (++index_ == kBlockPoints) {
    appendBlock(curve_);
    index_ = 0;
  }
}

void PointAppender::finish() {
  finishBlocks(curve_);
}

void PointAppender::giveColumns() {
  allocateColumns(curve_);
  bindBlockColumns(curve_, x_, y_);
}

}  // namespace curve
