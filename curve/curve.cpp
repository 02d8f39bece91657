/*
 * Builds, fills and tears down a curve's chain of point blocks, and keeps its cursor and area
 * scale. Filling works on the block at cursorBlock: its columns are allocated, then bound, then
 * written, a new block is appended when one is full, and finishBlocks ends the filling. The head
 * sentinel owns the chain through next, while prev and the block pointers only observe it.
 */
#include "curve/curve.h"

#include "curve/curve_kind.h"
#include "curve/path_split.h"

namespace curve {

Curve::Curve(std::string_view path) : head_(std::make_unique<PointBlock>()) {
  const PathParts parts = splitPath(path);
  fileName = std::string(parts.name) + std::string(parts.extension);
  head_->next = std::make_unique<PointBlock>();
  head_->next->prev = head_.get();
  firstBlock = lastBlock = cursorBlock = head_->next.get();
  const std::optional<CurveKind> kind = kindOfPath(path);
  isHysteresis = kind == CurveKind::HYS;
  isDeposition = kind == CurveKind::DPS;
}

Curve::~Curve() {
  // Unlink the chain one block at a time so that a long chain is not freed recursively.
  std::unique_ptr<PointBlock> block = std::move(head_);
  while (block != nullptr) block = std::move(block->next);
}

std::unique_ptr<analysis::ResultList> makeDepositionList() {
  return std::make_unique<analysis::ResultList>(14, 0);
}

// Must run before bindBlockColumns, which takes raw pointers into these arrays. Columns that
// already exist are zeroed at the same size, so earlier bindings stay valid.
void allocateColumns(Curve& curve) {
  PointBlock& block = *curve.cursorBlock;
  for (Column* column :
       {&block.pressure, &block.area, &block.time, &block.troughArea, &block.temperature}) {
    // New columns are not zeroed: the points are written before they are read.
    if (column->empty()) {
      column->resize(kBlockPoints);
    } else {
      column->assign(kBlockPoints, 0.0f);
    }
  }
}

void bindBlockColumns(Curve& curve, QuantityCode xQuantity, QuantityCode yQuantity) {
  PointBlock& block = *curve.cursorBlock;
  if (namesColumn(xQuantity)) block.xColumn = columnFor(block, xQuantity);
  if (namesColumn(yQuantity)) block.yColumn = columnFor(block, yQuantity);
}

void notePoint(Curve& curve, int i) {
  notePoint(curve.ranges, curve.cursorBlock->pointAt(i));
}

// Call this only with the cursor on the last block: the new block's prev comes from lastBlock, and
// assigning next would free any blocks already linked there.
void appendBlock(Curve& curve) {
  PointBlock& current = *curve.cursorBlock;
  current.next = std::make_unique<PointBlock>();
  current.next->prev = curve.lastBlock;
  curve.lastBlock = current.next.get();
  curve.cursorBlock = curve.lastBlock;
}

void finishBlocks(Curve& curve) {
  // After exactly 16000 points the cursor may already stand on a fresh empty block, which then
  // serves as the tail. A curve without points still gets a tail, so lastBlock falls on firstBlock
  // and not on the head sentinel.
  if (curve.cursorBlock->lastIndex >= 0 || curve.cursorBlock == curve.firstBlock) {
    appendBlock(curve);
  }
  curve.lastBlock = curve.cursorBlock->prev;
}

void rewindAndScaleArea(Curve& curve) {
  curve.cursorBlock = curve.firstBlock;
  // With A from 20 to 80 and an areaSpan of 300 the factor is 60 / 300 = 0.2.
  curve.scaleFactors[kAreaScale] =
      curve.areaSpan == 0 ? 0.0f
                          : static_cast<float>((curve.ranges.areaMax - curve.ranges.areaMin) /
                                               (static_cast<double>(curve.areaSpan) * 1.0));
}

std::size_t pointCount(Curve& curve) {
  std::size_t count = 0;
  // The walk moves cursorBlock, so it is saved here and put back afterwards.
  PointBlock* const cursor = curve.cursorBlock;
  forEachPoint(curve, [&](const PointBlock&, int) { ++count; });
  curve.cursorBlock = cursor;
  return count;
}

}  // namespace curve
