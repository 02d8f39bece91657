// What the writer stores of a curve's result lists.
#include "files/curve_writer.h"

#include <gtest/gtest.h>

#include "files/curve_record.h"
#include "tests/support/curve_builder.h"

namespace {

// A table row added empty (left Shift + "Add") holds no result and is never stored, beside
// rows that hold one, even at 0 (a lift-off marked at Π = 0).
TEST(CurveWriter, StoresTheRowsThatHoldAResultAndNoEmptyOnes) {
  curve::Curve curve("C:\\RUN.DPS");
  test_support::fillPoints(curve, test_support::isothermPoints(), curve::QuantityCode::area,
                           curve::QuantityCode::pressure);
  curve.depositionList = curve::makeDepositionList();
  const auto give = [](analysis::ResultEntry& e, float x, float y) {
    e.point1X = e.point2X = x;
    e.point1Y = e.point2Y = y;
    e.time1 = 1;
    e.time2 = 2;
    e.holdsResult = true;
  };
  give(curve.axList.first(), 40, 10);
  curve.axList.appendEntry();
  give(curve.pointsList.first(), 50, 0);
  curve.pointsList.appendEntry();
  curve.collapseList.appendEntry();  // two empty rows: an empty list
  curve.depositionList->appendEntry();
  give(curve.depositionList->last(), 0, 175);
  curve.depositionList->last().point1Y = 180;

  files::CurveRecord read;
  read.kind = curve::CurveKind::DPS;
  ASSERT_EQ(files::parseCurveRecord(files::curveFileBytes(curve, curve::CurveKind::DPS), read),
            files::RecordProblem::none);
  ASSERT_EQ(read.axList.size(), 1u);
  EXPECT_EQ(read.axList[0].point1X, 40);
  ASSERT_EQ(read.pointsList.size(), 1u);
  EXPECT_EQ(read.pointsList[0].point1Y, 0);
  EXPECT_TRUE(read.collapseList.empty());
  ASSERT_EQ(read.depositionList.size(), 1u);
  EXPECT_EQ(read.depositionList[0].point1Y + read.depositionList[0].point2Y, 355);
}

}  // namespace
