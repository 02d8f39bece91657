/*
 * Checks what an axis is given when a quantity is chosen for it (column, transform and range
 * functions) and what those functions return. The functions take no curve argument and work on the
 * current curve, so the tests open a window and fill its curve before calling them. Their results
 * also depend on the reference values in the curve's header and on the relative flags of the
 * window's axes, which the tests change between calls.
 */
#include "graph/quantity_choice.h"
#include "graph/quantity_functions.h"
#include "tests/graph/graph_fixture.h"

namespace {

using curve::QuantityCode;
using graph::Axis;
using graph::QuantityChoice;

class Quantities : public graph_test::GraphTest {
 protected:
  // One window with one curve of the kind, holding points (A, Π, t, S, T).
  curve::Curve& curveOf(const std::string& path, const std::vector<curve::PointValues>& points) {
    // The window has to be open first, because fill() hands the window's x and y quantities to the
    // appender.
    curve::Curve& curve = openWindow(path);
    fill(curve, *graph::currentWindow(), points);
    return curve;
  }
  graph::GraphWindow& window() { return *graph::currentWindow(); }
};

// Area and trough area fall while pressure, time and temperature rise, so every extreme lies in
// the first or the last point.
const std::vector<curve::PointValues> kPoints = {
    {80, 0.5f, 10, 150, 19}, {50, 10, 20, 120, 21}, {20, 40, 30, 90, 23}};

TEST_F(Quantities, InitialQuantitiesFollowTheExtension) {
  const struct {
    const char* path;
    QuantityCode x, y;
  } cases[] = {
      {"A.ISO", QuantityCode::area, QuantityCode::pressure},
      {"A.TXT", QuantityCode::area, QuantityCode::pressure},
      {"A.DPS", QuantityCode::time, QuantityCode::troughArea},
      {"A.P_T", QuantityCode::time, QuantityCode::troughArea},
      {"A.HYS", QuantityCode::time, QuantityCode::troughArea},
  };
  for (const auto& c : cases) {
    // Without this, openWindow() would append to the list of the previous case instead of starting
    // a new one.
    graph::disposeWindowList();
    openWindow(c.path);
    EXPECT_EQ(window().xQuantity, c.x) << c.path;
    EXPECT_EQ(window().yQuantity, c.y) << c.path;
    EXPECT_FALSE(window().xRelative || window().yRelative) << c.path;
  }
  // These look at the window of the last case, A.HYS, whose x axis shows time.
  EXPECT_EQ(window().xTransform, graph::relativeTimeTransform);
  EXPECT_EQ(window().xMaxOf, graph::largestRelativeTime);
  EXPECT_EQ(window().xMinOf, graph::smallestTime);
}

TEST_F(Quantities, ProvidersGiveTheCurveRanges) {
  curveOf("A.ISO", kPoints);
  EXPECT_EQ(graph::largestArea(), 80);
  EXPECT_EQ(graph::smallestArea(), 20);
  EXPECT_EQ(graph::largestPressure(), 40);
  EXPECT_EQ(graph::smallestTroughArea(), 90);
  EXPECT_EQ(graph::largestTemperature(), 23);
  EXPECT_EQ(graph::smallestTime(), 10);
  // The arguments are pressure, then area, and each pair comes from a single point: 40 and 20 from
  // the last, 0.5 and 80 from the first.
  EXPECT_EQ(graph::largestPressureArea(), curve::pressureAreaProduct(40, 20));
  EXPECT_EQ(graph::smallestPressureArea(), curve::pressureAreaProduct(0.5f, 80));
}

TEST_F(Quantities, PressureAreaTransformReadsThePointAtPointIndex) {
  curve::Curve& curve = curveOf("A.ISO", kPoints);
  curve.cursorBlock = curve.firstBlock;
  graph::session().pointIndex = 1;
  // The argument plays no part in the result. Index 1 counts from zero within the cursor block, so
  // it means the second point, with pressure 10 and area 50.
  EXPECT_EQ(graph::pressureAreaTransform(12345), curve::pressureAreaProduct(10, 50));
}

TEST_F(Quantities, RelativeTimeCountsFromTimeZeroOnlyWhileAnAxisIsRelative) {
  curve::Curve& curve = curveOf("A.DPS", kPoints);
  curve.header.timeZero = 4;
  EXPECT_EQ(graph::relativeTimeTransform(30), 30);
  EXPECT_EQ(graph::largestRelativeTime(), 30);
  // Making the y axis relative is enough to shift the time on the x axis: 30 - 4 = 26.
  graph::chooseQuantity(Axis::y, QuantityChoice::relativeTroughArea);
  EXPECT_EQ(graph::relativeTimeTransform(30), 26);
  EXPECT_EQ(graph::largestRelativeTime(), 26);
  EXPECT_EQ(graph::smallestTime(), 10) << "the minimum never subtracts t0";
}

TEST_F(Quantities, RelativeTroughAreaWithZeroReferenceStoresOne) {
  curve::Curve& curve = curveOf("A.DPS", kPoints);
  curve.header.troughAreaRef = 0;
  graph::chooseQuantity(Axis::x, QuantityChoice::relativeTroughArea);
  EXPECT_EQ(window().xQuantity, QuantityCode::troughArea);
  EXPECT_TRUE(window().xRelative);
  // With the zero reference replaced by 1 the minimum is 90 / 1. The maximum is 1 although the
  // largest trough area is 150. With a reference of 150 the results become 90 / 150 = 0.6 and 120
  // / 150 = 0.8.
  EXPECT_EQ(window().xMinOf(), 90);
  EXPECT_EQ(window().xMaxOf(), 1.0f);
  EXPECT_EQ(curve.header.troughAreaRef, 1.0f);
  curve.header.troughAreaRef = 150;
  EXPECT_FLOAT_EQ(window().xMinOf(), 0.6f);
  EXPECT_FLOAT_EQ(window().xTransform(120), 0.8f);
  EXPECT_EQ(curve.firstBlock->xColumn, curve.firstBlock->troughArea.data());
}

TEST_F(Quantities, RelativeTroughAreaOnAPressureTimeCurvePlotsRelativePressure) {
  curve::Curve& curve = curveOf("A.P_T", kPoints);
  curve.header.pressureRef = 20;
  graph::chooseQuantity(Axis::y, QuantityChoice::relativeTroughArea);
  // For a .P_T curve the quantity code, transform, minimum function and bound column all move to
  // pressure together; a mix would divide trough areas by pressureRef. Here 10 / 20 = 0.5.
  EXPECT_EQ(window().yQuantity, QuantityCode::pressure);
  EXPECT_EQ(window().yTransform, graph::pressureRatioTransform);
  EXPECT_EQ(window().yMinOf, graph::smallestPressureRatio);
  EXPECT_TRUE(window().yRelative);
  EXPECT_FLOAT_EQ(window().yTransform(10), 0.5f);
  EXPECT_EQ(curve.firstBlock->yColumn, curve.firstBlock->pressure.data());
}

TEST_F(Quantities, RelativePressureReferenceRules) {
  curve::Curve& curve = curveOf("A.ISO", kPoints);
  graph::chooseQuantity(Axis::y, QuantityChoice::relativePressure);
  curve.header.pressureRef = 0;
  EXPECT_FLOAT_EQ(graph::smallestPressureRatio(), 0.5f);
  EXPECT_EQ(curve.header.pressureRef, 1.0f);
  // A negative reference is kept. The minimum is then given as 0, while the transform still
  // divides by it: 10 / -2 = -5.
  curve.header.pressureRef = -2;
  EXPECT_EQ(graph::smallestPressureRatio(), 0);
  EXPECT_FLOAT_EQ(graph::pressureRatioTransform(10), -5);
  EXPECT_EQ(graph::constantOne(), 1.0f);
}

TEST_F(Quantities, LargestAreaRewindsTheCursorAndRescalesTheArea) {
  curve::Curve& curve = curveOf("A.ISO", kPoints);
  // The block after the last one is the tail sentinel, so the cursor starts beyond the data.
  curve.cursorBlock = curve.lastBlock->next.get();
  curve.areaSpan = 120;
  EXPECT_EQ(graph::largestArea(), 80);
  EXPECT_EQ(curve.cursorBlock, curve.firstBlock);
  // The areas span 80 - 20 = 60, and 60 / 120 gives the factor 0.5.
  EXPECT_FLOAT_EQ(curve.scaleFactors[curve::kAreaScale], 0.5f);
}

TEST_F(Quantities, CheckedProvidersGiveZeroWithoutBoundColumns) {
  curve::Curve& curve = curveOf("A.ISO", kPoints);
  // Only the y column is cleared, yet the providers for area and time, which an x axis uses here,
  // answer 0 as well.
  curve.firstBlock->yColumn = nullptr;
  EXPECT_EQ(graph::smallestArea(), 0);
  EXPECT_EQ(graph::largestRelativeTime(), 0);
  EXPECT_EQ(graph::largestTemperature(), 23) << "the temperature provider does not check";
}

TEST_F(Quantities, ChoosingAQuantityBindsEveryBlockOfEveryCurve) {
  curve::Curve& first = curveOf("A.ISO", kPoints);
  curve::Curve& second = loadInto(window(), "B.ISO");
  std::vector<curve::PointValues> many(16001, kPoints[0]);
  fill(second, window(), many);
  graph::chooseQuantity(Axis::x, QuantityChoice::temperature);
  // The first curve is not the current one but is bound too. Each block has to point into its own
  // array, or it would plot the points of another block.
  EXPECT_EQ(first.firstBlock->xColumn, first.firstBlock->temperature.data());
  EXPECT_EQ(second.firstBlock->xColumn, second.firstBlock->temperature.data());
  EXPECT_EQ(second.lastBlock->xColumn, second.lastBlock->temperature.data());
  EXPECT_EQ(second.lastBlock->next->xColumn, nullptr) << "the tail sentinel is left out";
  EXPECT_EQ(window().currentCurve, &second);
}

}  // namespace
