/*
 * Draws small hand-made curves in a window and checks single pixels and counts of coloured pixels.
 * Each test opens a window with its points, sets the view and redraws; col and row then turn
 * values into screen positions by the current view, so they are of use only once it is set.
 * Clipping, dots, the order of curves, the colours of hysteresis curves and print mode are covered
 * this way.
 */
#include <gtest/gtest.h>

#include "documents/curve_panels.h"
#include "graph/curve_screen.h"
#include "graph/pixel_mapping.h"
#include "graph/print_mode.h"
#include "graph/quantity_choice.h"
#include "graph/window_redraw.h"
#include "tests/support/plot_fixture.h"
#include "tests/support/print_case.h"

namespace graph {
namespace {

constexpr int kYellow = platform::kYellow;

class CurvePlot : public PlotTest {
 protected:
  // Screen column and row of a value in the current view.
  int col(float x) const {
    return toPixelX(x, session().viewRange.xMax - session().viewRange.xMin,
                    session().viewRange.xMin, session().plotWidth);
  }
  int row(float y) const {
    return toPixelY(y, session().viewRange.yMax - session().viewRange.yMin,
                    session().viewRange.yMin, session().plotHeight);
  }
  void redraw() { redrawWindow(*currentWindow()); }
  bool onColumn(int x, int y1, int y2, int colour) const { return count(x, y1, x, y2, colour) > 0; }
};

TEST_F(CurvePlot, ALineLeavingTheViewIsClippedAtTheBorderAndComesBackTheSameWay) {
  openWindow("C:\\T\\A.ISO", {ap(50, 20), ap(150, 20), ap(150, 30), ap(50, 30)});
  view(0, 100, 10, 0, 50, 5);
  redraw();
  for (const float p : {20.0f, 30.0f}) {
    // Each pixel from the first point to the border must be yellow, both ends counted, hence the +
    // 1. The stretch along x = 150 lies beyond the edge and leaves nothing.
    EXPECT_EQ(count(col(50), row(p), kPlotRight, row(p), kYellow), kPlotRight - col(50) + 1) << p;
    EXPECT_EQ(at(kPlotRight + 1, row(p)), platform::kLightGrey) << "nothing beyond the border";
  }
}

TEST_F(CurvePlot, NoSegmentIsDrawnWhileTheCurveStaysBeyondOneEdge) {
  // Out through the top, down along the right edge of the view (still beyond it) and back in
  // through the bottom: the segment along the edge would run down the border column.
  openWindow("C:\\T\\A.ISO", {ap(50, 20), ap(100, 60), ap(100, -10), ap(50, 30)});
  view(0, 100, 10, 0, 50, 5);
  redraw();
  EXPECT_GT(count(kPlotLeft, kPlotTop, kPlotRight, kPlotTop, kYellow), 0) << "out at the top";
  EXPECT_GT(count(kPlotLeft, kPlotBottom, kPlotRight, kPlotBottom, kYellow), 0)
      << "in at the bottom";
  // The slanting segments cross the top and bottom edges at x = 87.5, three quarters of the way
  // from 50 to 100, so yellow in the border column could only come from the segment at x = 100.
  EXPECT_EQ(count(kPlotRight, kPlotTop, kPlotRight, kPlotBottom, kYellow), 0);
  EXPECT_EQ(
      count(0, 0, kMaxX, kPlotTop - 1, kYellow) + count(0, kPlotBottom + 1, kMaxX, kMaxY, kYellow),
      0);
}

TEST_F(CurvePlot, ASegmentBetweenTwoOutsidePointsAcrossTheViewIsDrawnClipped) {
  openWindow("C:\\T\\A.ISO", {ap(-50, 20), ap(150, 20), ap(150, 60), ap(-50, 60)});
  view(0, 100, 10, 0, 50, 5);
  redraw();
  // No point of this curve is inside the view, so the full row shows that crossing is judged by
  // the segment and not by its ends.
  EXPECT_EQ(count(kPlotLeft, row(20), kPlotRight, row(20), kYellow), kPlotRight - kPlotLeft + 1);
  EXPECT_EQ(at(kPlotLeft - 1, row(20)), platform::kLightGrey);
  EXPECT_EQ(count(kPlotLeft, kPlotTop, kPlotRight, row(20) - 1, kYellow), 0)
      << "the segments beyond the right and the top edge are not drawn";
}

TEST_F(CurvePlot, DotsAreThePointsInsideTheViewOnly) {
  curve::Curve& c = openWindow("C:\\T\\A.ISO", {ap(10, 10), ap(150, 20), ap(90, 40)});
  c.pointsOnly = true;
  view(0, 100, 10, 0, 50, 5);
  redraw();
  EXPECT_EQ(at(col(10), row(10)), kYellow);
  EXPECT_EQ(at(col(90), row(40)), kYellow);
  // One pixel for each point inside; a third would mean that the point at 150 or a joining line
  // was drawn.
  EXPECT_EQ(count(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, kYellow), 2);
}

TEST_F(CurvePlot, OtherCurvesGoFirstInListOrderAndTheCurrentCurveLast) {
  const std::vector<curve::PointValues> twoLines = {ap(10, 20), ap(90, 20), ap(90, 30), ap(10, 30)};
  openWindow("C:\\T\\FIRST.ISO", twoLines);
  curve::Curve& second = addCurve("C:\\T\\SECOND.ISO", {ap(10, 20), ap(90, 20)});
  // Drawn blue as a non-current curve: every point lies after its split time.
  curve::Curve& third = addCurve("C:\\T\\THIRD.HYS", twoLines);
  third.header.hysSplitTime = -1;
  GraphWindow& window = *currentWindow();
  // The middle curve is made the current one, so its being drawn last cannot come from its place
  // in the list.
  window.currentCurve = &second;
  window.currentCurveNumber = second.curveNumber;
  view(0, 100, 10, 0, 50, 5);
  redraw();
  EXPECT_EQ(at(col(50), row(20)), kYellow) << "the current curve is drawn last";
  // Only the first and the third curve pass here, in black and blue, so the colour left tells
  // which came later.
  EXPECT_EQ(at(col(50), row(30)), platform::kBlue) << "the third curve after the first";
  EXPECT_EQ(window.currentCurve, &second);
}

struct SplitCase {
  const char* name;
  bool againstArea;  // Π against A, otherwise the window's own time against S
  std::int32_t splitTime;
  bool current;
  int before;  // colour of a segment ending before the split time
  int after;
};

class HysteresisColour : public CurvePlot, public ::testing::WithParamInterface<SplitCase> {};

void PrintTo(const SplitCase& c, std::ostream* os) {
  test_support::printCase(c.name, os);
}

TEST_P(HysteresisColour, ChangesAfterTheSplitTimeUnlessTimeIsOnAnAxis) {
  const SplitCase& c = GetParam();
  std::vector<curve::PointValues> points;
  for (int i = 0; i < 4; ++i) {
    // This gives areas 90, 70, 50, 30 and pressures 10, 20, 30, 40 at 0, 10, 20 and 30 s. A split
    // at 15 s falls within the middle segment.
    curve::PointValues p = ap(90 - 20.0f * i, 10 + 10.0f * i, 10.0f * i);
    p.troughArea = 100 + 50.0f * i;
    points.push_back(p);
  }
  curve::Curve& hys = openWindow("C:\\T\\LOOP.HYS", points);
  hys.header.hysSplitTime = c.splitTime;
  if (c.againstArea) {
    chooseQuantity(Axis::x, QuantityChoice::area);
    chooseQuantity(Axis::y, QuantityChoice::pressure);
    view(0, 100, 10, 0, 50, 5);
  } else {
    view(0, 40, 5, 0, 400, 50);
  }
  // With another curve added, LOOP is no longer the current one. The new curve has no points and
  // so leaves no pixels to confuse the check.
  if (!c.current) addCurve("C:\\T\\OTHER.ISO", {});
  redraw();
  // The middle of the first segment (ended by the point at 10 s) and of the last (30 s).
  const curve::PointValues first = points[1], last = points[3];
  const auto x = [&](const curve::PointValues& p) {
    // Steps back half a segment from its end point: the point with area 70 and pressure 20 gives
    // 80 and 15, midway from 90 and 10.
    return c.againstArea ? col(p.area + 10) : col(p.time - 5);
  };
  const auto y = [&](const curve::PointValues& p) {
    return c.againstArea ? row(p.pressure - 5) : row(p.troughArea - 25);
  };
  // Two rows either way allow for rounding on the sloping line; one pixel of the colour is enough.
  EXPECT_TRUE(onColumn(x(first), y(first) - 2, y(first) + 2, c.before)) << c.name;
  EXPECT_TRUE(onColumn(x(last), y(last) - 2, y(last) + 2, c.after)) << c.name;
}

// With time on an axis the colour does not change along the curve: a split of 15 leaves all of it
// yellow, a negative one makes all of it light blue.
INSTANTIATE_TEST_SUITE_P(
    Cases, HysteresisColour,
    ::testing::Values(
        SplitCase{"current, area", true, 15, true, platform::kYellow, platform::kLightBlue},
        SplitCase{"other, area", true, 15, false, platform::kBlack, platform::kBlue},
        SplitCase{"current, time", false, 15, true, platform::kYellow, platform::kYellow},
        SplitCase{"negative split, time", false, -1, true, platform::kLightBlue,
                  platform::kLightBlue}),
    [](const auto& info) {
      std::string name = info.param.name;
      std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
      return name;
    });

TEST_F(CurvePlot, PrintModeDrawsTheCurrentCurveBlackAndKeepsItsChildWindowsOff) {
  curve::Curve& c = openWindow("C:\\T\\A.ISO", {ap(10, 20), ap(90, 20)});
  documents::buildCurvePanels(c);
  view(0, 100, 10, 0, 50, 5);
  {
    // Print mode lasts as long as this object, so the redraw after the block must show the usual
    // colours and the child windows again.
    const PrintMode printing;
    redraw();
    EXPECT_EQ(at(col(50), row(20)), platform::kBlack);
    EXPECT_EQ(at(100, 30), platform::kWhite) << "white background";
    EXPECT_FALSE(childWindowsOf(c)->childrenShown);
  }
  redraw();
  EXPECT_EQ(at(col(50), row(20)), kYellow);
  EXPECT_TRUE(childWindowsOf(c)->childrenShown);
  EXPECT_EQ(at(c.panelX + 130, c.panelY + 10), platform::kBlue) << "the quantityBar, in front";
}

}  // namespace
}  // namespace graph
