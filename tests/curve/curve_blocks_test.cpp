/*
 * Checks how a curve keeps its points in a linked chain: a head sentinel, data blocks of up to
 * 16000 points and, after filling, a tail sentinel without columns. The tests fill curves with
 * points computed from their number, so whatever is read back can be computed again and compared.
 * Others follow the running ranges, the flags taken from the file name and the area scale factor.
 */
#include <gtest/gtest.h>

#include <limits>

#include "curve/curve.h"
#include "curve/point_appender.h"
#include "tests/support/print_case.h"

namespace {

using curve::Curve;
using curve::PointValues;
using curve::QuantityCode;

// The third value is the number itself, exact in a float for the counts used here, so a lost,
// doubled or misplaced point shows up.
PointValues pointNumber(int i) {
  return {100.0f - 0.001f * static_cast<float>(i), 0.5f * static_cast<float>(i % 100),
          static_cast<float>(i), 200.0f - 0.002f * static_cast<float>(i), 20.0f + (i % 3)};
}

// The tests look for the tail sentinel only after finish() has run.
void fill(Curve& curve, int points) {
  curve::PointAppender appender(curve, QuantityCode::area, QuantityCode::pressure);
  for (int i = 0; i < points; ++i) appender.add(pointNumber(i));
  appender.finish();
}

// The data blocks of the chain as their lastIndex values, and whether the chain ends in a
// tail sentinel without columns.
std::vector<int> dataBlocks(Curve& curve) {
  std::vector<int> last;
  // The block with no next is taken for the tail sentinel and left out; in a chain without one the
  // last data block would be missed.
  for (curve::PointBlock* b = curve.firstBlock; b != nullptr && b->next != nullptr;
       b = b->next.get()) {
    last.push_back(b->lastIndex);
  }
  return last;
}

TEST(CurveBlocks, NewCurveHasOneEmptyDataBlockAfterTheHeadSentinel) {
  Curve curve("C:\\DATA\\TEST01.ISO");
  EXPECT_EQ(curve.fileName, "TEST01.ISO");
  EXPECT_EQ(curve.firstBlock, curve.lastBlock);
  EXPECT_EQ(curve.firstBlock->prev, &curve.headSentinel());
  EXPECT_EQ(curve.headSentinel().prev, nullptr);
  EXPECT_FALSE(curve.headSentinel().hasColumns());
  // lastIndex is the index of the last point, not a count, so -1 means empty.
  EXPECT_EQ(curve.firstBlock->lastIndex, -1);
  EXPECT_EQ(curve.ranges, curve::CurveRanges{});
  EXPECT_EQ(curve.panelX, 495);
  EXPECT_EQ(curve.panelY, 1);
  EXPECT_EQ(curve.axList.count, 1);
  EXPECT_EQ(curve.collapseList.markerColour1, 12);
  EXPECT_EQ(curve.pointsList.markerColour2, 9);
  EXPECT_EQ(curve.depositionList, nullptr);
}

TEST(CurveBlocks, KindFlagsComeFromTheExtension) {
  EXPECT_TRUE(Curve("A.HYS").isHysteresis);
  EXPECT_FALSE(Curve("A.HYS").isDeposition);
  EXPECT_TRUE(Curve("A.DPS").isDeposition);
  EXPECT_FALSE(Curve("A.ISO").isDeposition);
  EXPECT_FALSE(Curve("A.P_T").isHysteresis);
}

struct BlockCase {
  int points;
  std::vector<int> lastIndexes;
};

class FillingBlocks : public testing::TestWithParam<BlockCase> {};

void PrintTo(const BlockCase& c, std::ostream* os) {
  test_support::printCase(c.points, os);
}

TEST_P(FillingBlocks, BlocksHold16000PointsAndEndInATailSentinel) {
  Curve curve("A.ISO");
  fill(curve, GetParam().points);
  EXPECT_EQ(dataBlocks(curve), GetParam().lastIndexes);
  // lastBlock is the last block with data; the sentinel is one further on and ends the chain.
  EXPECT_EQ(curve.lastBlock->next->next, nullptr);
  EXPECT_FALSE(curve.lastBlock->next->hasColumns());
  EXPECT_EQ(curve::pointCount(curve), static_cast<std::size_t>(GetParam().points));

  int visited = 0;
  // Gathers the comparisons into one flag, so a wrong order fails once and not for thousands of
  // points.
  bool inOrder = true;
  curve::forEachPoint(curve, [&](const curve::PointBlock& block, int i) {
    inOrder = inOrder && block.pointAt(i) == pointNumber(visited);
    ++visited;
  });
  EXPECT_EQ(visited, GetParam().points);
  EXPECT_TRUE(inOrder);
}

// The counts sit on the block boundary: 16000 points fill one block without starting another, and
// point 16001 opens a second whose lastIndex is 0.
INSTANTIATE_TEST_SUITE_P(Counts, FillingBlocks,
                         testing::Values(BlockCase{0, {-1}}, BlockCase{1, {0}},
                                         BlockCase{16000, {15999}}, BlockCase{16001, {15999, 0}},
                                         BlockCase{32000, {15999, 15999}}));

// The column pointers lead into a block's own arrays, so the second block, opened by the last
// point, needs its own binding.
TEST(CurveBlocks, EveryDataBlockIsBoundToTheWindowsColumns) {
  Curve curve("A.ISO");
  fill(curve, 16001);
  for (curve::PointBlock* b = curve.firstBlock; b->next != nullptr; b = b->next.get()) {
    EXPECT_EQ(b->xColumn, b->area.data());
    EXPECT_EQ(b->yColumn, b->pressure.data());
  }
}

TEST(CurveBlocks, RangesTakeEveryMeasuredValueStrictly) {
  curve::CurveRanges ranges;
  curve::notePoint(ranges, {50, -3, 7, 120, -5});
  EXPECT_EQ(ranges.areaMax, 50);
  EXPECT_EQ(ranges.areaMin, 50);
  EXPECT_EQ(ranges.pressureMin, -3);
  EXPECT_EQ(ranges.timeMax, 7);
  EXPECT_EQ(ranges.timeMin, 7);
  EXPECT_EQ(ranges.temperatureMin, -5);
  // The temperature maximum starts at 0.1, so a colder point leaves it there.
  EXPECT_EQ(ranges.temperatureMax, 0.1f);
  EXPECT_EQ(ranges.productMax, curve::pressureAreaProduct(-3, 50));
  // A point without numbers changes nothing.
  const curve::CurveRanges before = ranges;
  // Every < or > comparison with NaN is false, so strict comparisons leave the limits alone.
  const float none = std::numeric_limits<float>::quiet_NaN();
  curve::notePoint(ranges, {none, none, none, none, none});
  EXPECT_EQ(ranges, before);
}

TEST(CurveBlocks, AreaScaleFactorIsOneAfterLoadingAndZeroWithoutSpan) {
  Curve curve("A.ISO");
  fill(curve, 10);
  curve.areaSpan = curve.ranges.areaMax - curve.ranges.areaMin;
  // Starts the cursor on the tail sentinel, so that the rewind can be seen.
  curve.cursorBlock = curve.lastBlock->next.get();
  curve::rewindAndScaleArea(curve);
  EXPECT_EQ(curve.cursorBlock, curve.firstBlock);
  EXPECT_FLOAT_EQ(curve.scaleFactors[curve::kAreaScale], 1.0f);
  // Without a span the factor is 0, not the outcome of a division by zero.
  curve.areaSpan = 0;
  curve::rewindAndScaleArea(curve);
  EXPECT_EQ(curve.scaleFactors[curve::kAreaScale], 0.0f);
}

}  // namespace
