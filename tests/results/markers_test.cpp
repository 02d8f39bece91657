// The analysis markers over a drawn window: where they stand, when the pointer is on them,
// their dragging along the curve with the update of the result and its table, and that they
// leave nothing behind.
#include "results/markers.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "analysis/recompute.h"

#include "graph/quantity_choice.h"
#include "results/table_layout.h"
#include "tests/results/table_fixture.h"

namespace results {
namespace {

using analysis::ResultEntry;
using analysis::ResultKind;
using analysis::ResultMarker;

std::string moveTo(int x, int y) {
  // The wait gives the program time to poll the pointer at this place before the next command
  // changes anything.
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\n";
}

// Presses on the marker at (x, y), drags it to column toX and lets go.
std::string dragMarker(int x, int y, int toX) {
  // Three columns right of the marker's x is safely within the strict edges that MarkerEdges
  // checks; the x itself would miss. The waits between press, move and release let the program see
  // them as separate states.
  return moveTo(x + 3, y) + "press left\nwait 100\n" + moveTo(toX, y) + "release left\nwait 200\n";
}

// The pixel of the arrow's shaft.
int shaft(const ResultMarker& m) {
  return TableTest::at(m.x + 5, m.y);
}

// An isotherm that is not a straight line, compressed from 100 to 20 Å².
std::vector<curve::PointValues> bentIsotherm() {
  return test_support::isothermPoints(200);
}

// An offset from the marker's own x and y, and whether a pointer there counts as on it.
struct EdgeCase {
  const char* name;
  int dx;
  int dy;
  bool on;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.name;
}

class MarkerEdges : public testing::TestWithParam<EdgeCase> {};

TEST_P(MarkerEdges, AreStrict) {
  ResultMarker marker;
  marker.x = 200;
  marker.y = 100;
  marker.shown = true;
  const EdgeCase& c = GetParam();
  EXPECT_EQ(results::pointerOnMarker(marker, 200 + c.dx, 100 + c.dy), c.on);
  marker.shown = false;
  EXPECT_FALSE(results::pointerOnMarker(marker, 200 + c.dx, 100 + c.dy)) << "a hidden marker";
}

// Each side is tried on the last pixel outside and the first inside. The pointer is on the marker
// for offsets 1 to 28 across and -2 to 4 down. The names also become test names, which GoogleTest
// limits to letters, digits and underscores, hence no spaces.
INSTANTIATE_TEST_SUITE_P(
    Pointer, MarkerEdges,
    testing::Values(EdgeCase{"LeftEdge", 0, 0, false}, EdgeCase{"JustInside", 1, 0, true},
                    EdgeCase{"RightInside", 28, 0, true}, EdgeCase{"RightEdge", 29, 0, false},
                    EdgeCase{"TopEdge", 1, -3, false}, EdgeCase{"TopInside", 1, -2, true},
                    EdgeCase{"BottomInside", 1, 4, true}, EdgeCase{"BottomEdge", 1, 5, false}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

class Markers : public TableTest {
 protected:
  // The first row of the points list at (area, pressure), stored as a pick stores it and
  // shown, with the points table open at (320, 165).
  static ResultEntry& shownPointsRow(curve::Curve& curve, float area, float pressure) {
    ResultEntry& entry = curve.pointsList.first();
    entry.point1X = entry.result1 = area;
    entry.point1Y = entry.result2 = pressure;
    entry.shown = true;
    entry.holdsResult = true;
    openTable(curve, ResultKind::points, 320, 165);
    return entry;
  }

  // The first row of the Ax list from (x1, y1) to (x2, y2), fitted as a stored row is.
  static ResultEntry& fittedAxRow(curve::Curve& curve, float x1, float y1, float x2, float y2) {
    ResultEntry& entry = curve.axList.first();
    entry.point1X = x1;
    entry.point1Y = y1;
    entry.point2X = x2;
    entry.point2Y = y2;
    entry.holdsResult = true;
    analysis::recomputeAx(curve);
    return entry;
  }
};

TEST_F(Markers, AnAmMarkerForPi20AndA50StandsAtThePlottedHeight10) {
  curve::Curve& curve = isotherm("", bentIsotherm());
  graph::chooseQuantity(graph::Axis::x, graph::QuantityChoice::pressure);
  graph::chooseQuantity(graph::Axis::y, graph::QuantityChoice::pressureArea);
  graph::session().viewRange = {50, 50, 0, 0};
  graph::currentWindow()->shownRange = graph::session().viewRange;
  ResultEntry& entry = curve.amList.first();
  entry.point1X = 20;
  entry.point1Y = 50;
  entry.point2X = 40;
  entry.point2Y = 30;
  entry.shown = true;
  entry.holdsResult = true;
  openTable(curve, ResultKind::am, 340, 155);
  redraw();
  ASSERT_TRUE(entry.marker1.shown);
  EXPECT_EQ(entry.marker1.x, 50 + 234) << "Π 20 of 50 over 585 pixels";
  EXPECT_EQ(entry.marker1.y, 461 - 91) << "G = 20 × 50 × 0.01 = 10 of 50 over 457 pixels";
  EXPECT_EQ(entry.marker1.number, 1);
  EXPECT_EQ(entry.marker2.y, 461 - 110) << "G = 12";
  EXPECT_EQ(shaft(entry.marker1), platform::kBlack);
  EXPECT_EQ(at(entry.marker1.x + 1, entry.marker1.y), platform::kBlack) << "the arrow's tip";
}

// The screen pixel of a value over the fixture's views: A 0 … 100 or T 0 … 1000 across 585
// columns, Π 0 … 50 or S 0 … 200 down 457 rows.
int column(float x, float xMax) {
  // nearbyint() rounds halves to the even number in the default mode. A 50 of 100 gives 292.5, so
  // 292 and column 342, where rounding halves up would give 343.
  return 50 + static_cast<int>(std::nearbyint(585.0 * x / xMax));
}
// Screen rows count downwards, so the height is taken from the bottom row 461. Π 25 of 50 gives
// 228.5, which rounds to the even 228 and so to row 233.
int row(float y, float yMax) {
  return 461 - static_cast<int>(std::nearbyint(457.0 * y / yMax));
}

TEST_F(Markers, ThePointerOnTheLeftEdgeLeavesTheMarkerAndOneMoreHighlightsIt) {
  const int x = column(50, 100);
  const int y = row(10, 50);
  curve::Curve& curve =
      isotherm(moveTo(x, y) + "pixel " + std::to_string(x + 5) + " " + std::to_string(y) + " 0\n" +
                   moveTo(x + 1, y) + "pixel " + std::to_string(x + 5) + " " + std::to_string(y) +
                   " 15\n" + kLeave,
               bentIsotherm());
  ResultEntry& entry = shownPointsRow(curve, 50, 10);
  redraw();
  ASSERT_EQ(entry.marker1.x, x);
  ASSERT_EQ(entry.marker1.y, y);
  interact();
  EXPECT_FALSE(entry.marker1.highlighted) << "no longer once the pointer went";
  EXPECT_EQ(shaft(entry.marker1), platform::kBlack);
}

TEST_F(Markers, AMarkerUnderATableDoesNotReactSoTheTableKeepsItsPixels) {
  // The marker of the point at A 42.735, Π 30 stands at column 300, its number under the
  // left edge of the points table's header at (320, 165); the pointer rests on its arrow.
  const float area = 250 * 100.0f / 585;
  const int x = column(area, 100);
  const int y = row(30, 50);
  curve::Curve& curve =
      isotherm(moveTo(x + 3, y) + "wait 200\n" + moveTo(400, 320) + kLeave, bentIsotherm());
  ResultEntry& entry = shownPointsRow(curve, area, 30);
  redraw();
  ASSERT_EQ(entry.marker1.x, 300);
  ASSERT_EQ(entry.marker1.y, y);
  const std::vector<std::uint8_t> before = screenPixels();
  interact();
  EXPECT_EQ(firstDifference(screenPixels(), before), "");
  EXPECT_FALSE(entry.marker1.highlighted);
}

TEST_F(Markers, AMarkerDraggedUnderATableEndsUnderIt) {
  // A flat isotherm at Π 25 (row 233) from A 100 to 0; the points table at (320, 165) covers
  // that row from column 319 to 505. The marker at A 20 is dragged right to column 400.
  std::vector<curve::PointValues> flat;
  for (int i = 0; i <= 500; ++i) flat.push_back(isoPoint(100 - 0.2f * i, 25));
  const int y = row(25, 50);
  curve::Curve& curve =
      isotherm(dragMarker(column(20, 100), y, 400) + moveTo(200, 400) + kLeave, flat);
  ResultEntry& entry = shownPointsRow(curve, 20, 25);
  redraw();
  const std::vector<std::uint8_t> before = screenPixels();
  interact();
  ASSERT_GE(entry.marker1.x, 400);
  ASSERT_LE(entry.marker1.x, 405);
  ASSERT_EQ(entry.marker1.y, y);
  const std::vector<std::uint8_t> after = screenPixels();
  for (int py = y - 3; py <= y + 5; ++py) {
    for (int px = entry.marker1.x; px < entry.marker1.x + 30; ++px) {
      const auto i = static_cast<std::size_t>(py * 640 + px);
      ASSERT_EQ(after[i], before[i]) << "the table, at " << px << "," << py;
    }
  }
}

// A straight run that starts at 150 and falls by 0.05 a second, so the height at any time is
// known: 140 at 200 s and 130 at 400 s. The tests use these numbers to aim at the markers.
std::vector<curve::PointValues> strokeRun(int count, float step) {
  std::vector<curve::PointValues> points;
  for (int i = 0; i < count; ++i) {
    // Multiplied afresh instead of summed up, so that rounding errors do not pile up over 20000
    // points.
    const float t = step * static_cast<float>(i);
    points.push_back(depositionPoint(t, 150.0f - 0.05f * t));
  }
  return points;
}

// Puts both ends of the stroke on the line that strokeRun() draws, so it fits only curves filled
// from there. The curve must have a deposition list, which is used without a check.
void giveStroke(curve::Curve& curve, float t1, float t2) {
  ResultEntry& stroke = curve.depositionList->first();
  stroke.time1 = t1;
  stroke.point1Y = 150.0f - 0.05f * t1;
  stroke.time2 = t2;
  stroke.point2Y = 150.0f - 0.05f * t2;
  stroke.substrateArea = 2.5f;
  stroke.shown = true;
  stroke.holdsResult = true;
}

TEST_F(Markers, WithNoTableOpenTheStrokeMarkersAreDrawnButDoNotReact) {
  // The drag aims exactly at the first marker and would take it from 200 s to about 598 s if it
  // reacted.
  curve::Curve& run =
      deposition(dragMarker(column(200, 1000), row(140, 200), 400) + kLeave, strokeRun(101, 10));
  giveStroke(run, 200, 400);
  redraw();
  const ResultEntry& stroke = run.depositionList->first();
  ASSERT_TRUE(stroke.marker1.shown) << "drawn without a table";
  EXPECT_EQ(stroke.marker1.x, column(200, 1000));
  EXPECT_EQ(stroke.marker1.y, row(140, 200));
  interact();
  EXPECT_EQ(stroke.time1, 200);
  EXPECT_FALSE(stroke.marker1.highlighted);
}

TEST_F(Markers, ADepositionCurveOfMoreThan16000PointsOffersItsLaterBlocksToTheDrag) {
  // 20000 points 0.05 s apart: the second block starts at 800 s.
  const std::vector<curve::PointValues> points = strokeRun(20000, 0.05f);
  // With blocks of 16000 points, 16000 × 0.05 s = 800 s. The target of 900 s can therefore only be
  // met by a point from the second block.
  curve::Curve& run =
      deposition(dragMarker(column(400, 1000), row(130, 200), column(900, 1000)) + kLeave, points);
  giveStroke(run, 100, 400);
  openTable(run, ResultKind::deposition, 315, 150);
  redraw();
  interact();
  const ResultEntry& stroke = run.depositionList->first();
  // One column is worth 1000 / 585, or about 1.7 s, so the point found can be that far from 900.
  EXPECT_NEAR(stroke.time2, 900, 2) << "a candidate from the second block";
  EXPECT_NEAR(stroke.point2Y, 150 - 0.05f * stroke.time2, 0.01f);
  EXPECT_FLOAT_EQ(stroke.areaChange, stroke.point1Y - stroke.point2Y) << "recomputed";
  // At exactly 900 s the stroke would run from 145 down to 105, a change of 40, which over the
  // substrate area of 2.5 gives a ratio of 16.
  EXPECT_FLOAT_EQ(stroke.transferRatio, stroke.areaChange / 2.5f);
  EXPECT_EQ(stroke.marker2.x, column(stroke.time2, 1000));
}

// The first point of the isotherm, in recording order, at or left of A.
curve::PointValues pointAtOrLeftOf(float area) {
  // The area falls along a compression, so the first point that is not right of the given area is
  // the nearest one on its left. If there is none, the result is a default point.
  for (const curve::PointValues& p : bentIsotherm()) {
    if (p.area <= area) return p;
  }
  return {};
}

TEST_F(Markers, DraggingACollapseMarkerTakesThePlottedPointAndRefreshesTheRow) {
  const curve::PointValues start = pointAtOrLeftOf(60);
  curve::Curve& curve = isotherm(
      dragMarker(column(start.area, 100), row(start.pressure, 50), 250) + kLeave, bentIsotherm());
  ResultEntry& entry = curve.collapseList.first();
  entry.point1X = entry.result1 = start.area;
  entry.point1Y = entry.result2 = start.pressure;
  entry.shown = true;
  entry.holdsResult = true;
  ResultsTable& table = openTable(curve, ResultKind::collapse, 330, 160);
  redraw();
  interact();
  // Turns column 250 back into an area, the reverse of column(): 100 × 200 / 585 is about 34.2.
  // The marker must take the first recorded point at or below that.
  const curve::PointValues end = pointAtOrLeftOf(100.0f * (250 - 50) / 585);
  EXPECT_EQ(entry.point1X, end.area) << "moved left, to a later point of the compression";
  EXPECT_EQ(entry.point1Y, end.pressure);
  EXPECT_EQ(entry.result1, end.area) << "the row shows the plotted A of the new point";
  EXPECT_EQ(entry.result2, end.pressure) << "and its plotted Π";
  EXPECT_EQ(entry.marker1.x, column(end.area, 100));
  EXPECT_FALSE(entry.marker1.highlighted);
  // The open table must show the new values as well, not only the entry behind it.
  EXPECT_EQ(table.formatCell(entry, 1), cellText(ResultKind::collapse, entry, 1));
}

TEST_F(Markers, DraggingAnAxMarkerRefitsTheRow) {
  const curve::PointValues right = pointAtOrLeftOf(50);
  const curve::PointValues left = pointAtOrLeftOf(30);
  curve::Curve& curve =
      isotherm(dragMarker(column(left.area, 100), row(left.pressure, 50), column(25, 100)) + kLeave,
               bentIsotherm());
  ResultEntry& entry = fittedAxRow(curve, right.area, right.pressure, left.area, left.pressure);
  entry.shown = true;
  const float before = entry.result1;
  openTable(curve, ResultKind::ax, 340, 155);
  redraw();
  interact();
  const curve::PointValues moved = pointAtOrLeftOf(100.0f * (column(25, 100) - 50) / 585);
  EXPECT_EQ(entry.point2X, moved.area);
  // The row holds what a fresh fit of the two points gives.
  curve::Curve check("C:\\T\\CHECK.ISO");
  test_support::fillPoints(check, bentIsotherm(), curve::QuantityCode::area,
                           curve::QuantityCode::pressure);
  const ResultEntry& expected =
      fittedAxRow(check, entry.point1X, entry.point1Y, entry.point2X, entry.point2Y);
  EXPECT_NE(entry.result1, before);
  EXPECT_EQ(entry.result1, expected.result1);
  EXPECT_EQ(entry.result2, expected.result2);
  EXPECT_EQ(entry.result4, expected.result4);
}

// A sparse compression: ten points 10 Å² apart, each some 58 columns from the next.
std::vector<curve::PointValues> sparseIsotherm() {
  std::vector<curve::PointValues> points;
  for (int i = 0; i < 10; ++i) points.push_back(isoPoint(100.0f - 10 * i, 2.0f + 4 * i));
  return points;
}

TEST_F(Markers, AMarkerStaysOnItsPointWhileThePointerStaysOnItsSideOfTheNextPoint) {
  // Pressed three columns right of the point at A 50, then moved one column left and one
  // more: the point at A 50 is still the first at or left of the pointer, the one at A 40
  // some 58 columns further left.
  const int x = column(50, 100);
  const int y = row(22, 50);
  curve::Curve& curve = isotherm(moveTo(x + 3, y) + "press left\nwait 100\n" + moveTo(x + 2, y) +
                                     moveTo(x + 1, y) + "release left\nwait 200\n" + kLeave,
                                 sparseIsotherm());
  ResultEntry& entry = shownPointsRow(curve, 50, 22);
  redraw();
  interact();
  EXPECT_EQ(entry.point1X, 50);
  EXPECT_EQ(entry.point1Y, 22);
  EXPECT_EQ(entry.marker1.x, x);
}

// An isotherm that rises straight up at A 40 (Π 20 … 40) between two sloping parts.
std::vector<curve::PointValues> isothermWithAStep() {
  std::vector<curve::PointValues> points;
  // Ends at A 40.6 and Π 19.8, just before the step.
  for (int i = 0; i < 100; ++i) points.push_back(isoPoint(100 - 0.6f * i, 0.2f * i));
  for (int i = 0; i <= 50; ++i) points.push_back(isoPoint(40, 20 + 0.4f * i));
  // Starts at 1 because the loop before has already recorded the top of the step. For k = 24 it
  // gives A 30.4 and Π 44.8, the second point of the test below.
  for (int k = 1; k <= 50; ++k) points.push_back(isoPoint(40 - 0.4f * k, 40 + 0.2f * k));
  return points;
}

TEST_F(Markers, ADragThatLeavesNoStretchToFitKeepsTheRowsValues) {
  // Point 1 on the step, point 2 at A 30.4 dragged right onto the step's top.
  curve::Curve& curve =
      isotherm(dragMarker(column(30.4f, 100), row(44.8f, 50), column(40, 100)) + kLeave,
               isothermWithAStep());
  ResultEntry& entry = fittedAxRow(curve, 40, 24, 30.4f, 44.8f);
  entry.shown = true;
  const ResultEntry before = entry;
  ASSERT_NE(before.result1, 0);
  openTable(curve, ResultKind::ax, 340, 155);
  redraw();
  interact();
  EXPECT_EQ(entry.point2X, 40) << "the marker went onto the step";
  EXPECT_EQ(entry.result1, before.result1);
  EXPECT_EQ(entry.result2, before.result2);
  EXPECT_EQ(entry.result3, before.result3);
  EXPECT_EQ(entry.result4, before.result4);
}

TEST_F(Markers, LeaveNothingBehindAfterADragATableMoveAZoomAndItsCloseAndReturn) {
  const std::vector<curve::PointValues> points = strokeRun(501, 2);
  curve::Curve& run = deposition(
      dragMarker(column(400, 1000), row(130, 200), column(600, 1000)) +  // a drag
          "move 335 158\nwait 100\npress left\nwait 50\nmove 336 159\nwait 50\nmove 250 250\nwait "
          "50\n"  // a table move
          "move 200 300\nwait 50\nrelease left\nwait 200\n"
          "move 100 100\nwait 50\npress left\nwait 50\nmove 400 400\nwait 50\n"  // a zoom
          "release left\nwait 300\n"
          "press right\nwait 300\nrelease right\nwait 300\n"   // and back
          "move 200 300\nwait 100\nclick right\nwait 300\n" +  // the table closed
          kLeave,
      points);
  giveStroke(run, 100, 400);
  ResultsTable& table = openTable(run, ResultKind::deposition, 315, 150);
  (void)table;
  redraw();
  interact();
  EXPECT_EQ(resultsTableOf(run, ResultKind::deposition), nullptr) << "closed";
  const ResultEntry dragged = run.depositionList->first();
  EXPECT_NE(dragged.time2, 400) << "the drag moved the stroke's end";
  const graph::AxisRange view = graph::session().viewRange;
  const float xStep = graph::currentWindow()->xStep;
  const float yStep = graph::currentWindow()->yStep;
  redraw();
  const std::vector<std::uint8_t> afterAll = screenPixels();

  graph::disposeWindowList();
  curve::Curve& fresh = deposition("", points);
  ResultEntry& stroke = fresh.depositionList->first();
  stroke.time1 = dragged.time1;
  stroke.point1Y = dragged.point1Y;
  stroke.time2 = dragged.time2;
  stroke.point2Y = dragged.point2Y;
  stroke.shown = true;
  stroke.holdsResult = true;
  graph::session().viewRange = view;
  graph::currentWindow()->shownRange = view;
  graph::currentWindow()->xStep = xStep;
  graph::currentWindow()->yStep = yStep;
  redraw();
  EXPECT_EQ(firstDifference(afterAll, screenPixels()), "");
}

}  // namespace
}  // namespace results
