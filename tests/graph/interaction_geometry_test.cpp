// The pure decisions of the graph window interaction: where a press acts, how a rubber band
// maps to a zoom, how a pan step stops at the automatic range, and the child window hits.
#include <gtest/gtest.h>

#include "graph/child_window_hits.h"
#include "graph/graph_hot_areas.h"
#include "graph/pan_view.h"
#include "graph/pointer_values.h"
#include "graph/zoom_range.h"
#include "tests/graph/graph_fixture.h"

namespace graph {
namespace {

// The cases share one screen layout: plot columns 50 to 635 and rows 4 to 461, both ends included,
// so the plot spans 585 by 457 pixels. An AxisRange is written as yMax, xMax, yMin, xMin.
class InteractionGeometry : public graph_test::GraphTest {};

// The y menu corner needs x below 50 together with y below 20, the x menu corner x from 570
// together with y from 460. One coordinate outside is enough to make the press start a rubber
// band.
TEST_F(InteractionGeometry, PressesOpenTheAxisMenusOnlyInTheirCorners) {
  const struct {
    int x, y;
    PressArea area;
  } cases[] = {
      {20, 10, PressArea::yAxisMenu},    {49, 19, PressArea::yAxisMenu},
      {50, 10, PressArea::rubberBand},   {20, 20, PressArea::rubberBand},
      {600, 470, PressArea::xAxisMenu},  {570, 460, PressArea::xAxisMenu},
      {569, 470, PressArea::rubberBand}, {600, 459, PressArea::rubberBand},
      {300, 200, PressArea::rubberBand},
  };
  for (const auto& c : cases) EXPECT_EQ(pressAreaAt(c.x, c.y), c.area) << c.x << ", " << c.y;
}

TEST_F(InteractionGeometry, ClicksPanFromTheMarginsAndSwitchCurvesInsideThePlot) {
  // The cases come in pairs on either side of an edge: the first margin pixel pans, the outermost
  // plot pixel beside it gives an empty optional.
  const struct {
    int x, y;
    std::optional<PanDirection> pan;
  } cases[] = {
      {636, 200, PanDirection::right}, {635, 200, std::nullopt},
      {49, 200, PanDirection::left},   {50, 200, std::nullopt},
      {300, 3, PanDirection::up},      {300, 4, std::nullopt},
      {300, 462, PanDirection::down},  {300, 461, std::nullopt},
      {20, 2, PanDirection::left},  // a corner: the side margins come first
      {300, 200, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(clickPanAt(c.x, c.y), c.pan) << c.x << ", " << c.y;
}

TEST_F(InteractionGeometry, ThePointerIsHeldToThePlotArea) {
  EXPECT_EQ(clampToPlot(10, 0), (PlotPixel{50, 4}));
  EXPECT_EQ(clampToPlot(639, 479), (PlotPixel{635, 461}));
  EXPECT_EQ(clampToPlot(300, 200), (PlotPixel{300, 200}));
}

TEST_F(InteractionGeometry, ColumnsAndRowsGiveTheirValues) {
  const AxisRange view{50, 100, 0, 0};  // y 0 … 50, x 0 … 100
  EXPECT_FLOAT_EQ(columnValue(50, view), 0);
  EXPECT_FLOAT_EQ(columnValue(635, view), 100);
  // 117 of the 585 columns are a fifth of the span, hence 20 of 100.
  EXPECT_FLOAT_EQ(columnValue(50 + 117, view), 20);
  EXPECT_FLOAT_EQ(rowValue(461, view), 0);
  EXPECT_FLOAT_EQ(rowValue(4, view), 50);
  // The integer division 457 / 5 gives 91, so the row lies 91 pixels above the bottom one. At 91.4
  // pixels for 10 units that is about 9.96, not 10.
  EXPECT_FLOAT_EQ(rowValue(461 - 457 / 5, view), 10.0f * (457 / 5) / 91.4f);
}

TEST_F(InteractionGeometry, AZoomCoversTheRectangleWhicheverWayItWasDragged) {
  const AxisRange view{457, 585, 0, 0};        // one unit per pixel
  // Row 461 is y 0 and column 50 is x 0, so rows 100 and 300 give y 361 and 161, and columns 60
  // and 100 give x 10 and 50.
  const AxisRange expected{361, 50, 161, 10};  // columns 60 … 100, rows 100 … 300
  for (const ZoomRectangle r :
       {ZoomRectangle{100, 100, 60, 300}, ZoomRectangle{60, 300, 100, 100},
        ZoomRectangle{60, 100, 100, 300}, ZoomRectangle{100, 300, 60, 100}}) {
    EXPECT_TRUE(r.hasArea());
    EXPECT_EQ(zoomedRange(r, view), expected) << r.g << ", " << r.h << " to " << r.m << ", " << r.l;
  }
  // Zooming to a rectangle with no width or no height would leave an axis with a span of zero.
  EXPECT_FALSE((ZoomRectangle{100, 100, 100, 300}.hasArea()));
  EXPECT_FALSE((ZoomRectangle{100, 100, 160, 100}.hasArea()));
}

// The step is 10 along x and 5 along y. A step that would pass a limit is shortened for both ends
// alike: x 65 … 95 stops at 70 … 100 instead of reaching 75 … 105.
TEST_F(InteractionGeometry, PansMoveOneStepOrStopAgainstTheAutomaticRangeKeepingTheSpan) {
  const AxisRange limits{60, 100, -10, 0};
  const AxisRange view{30, 50, 10, 20};  // x 20 … 50, y 10 … 30
  const struct {
    PanDirection direction;
    AxisRange view, expected;
  } cases[] = {
      {PanDirection::right, view, {30, 60, 10, 30}},
      {PanDirection::right, {30, 95, 10, 65}, {30, 100, 10, 70}},  // against xMax
      {PanDirection::right, {30, 90, 10, 60}, {30, 100, 10, 70}},  // exactly reaching it
      {PanDirection::left, view, {30, 40, 10, 10}},
      {PanDirection::left, {30, 35, 10, 5}, {30, 30, 10, 0}},  // against xMin
      {PanDirection::up, view, {35, 50, 15, 20}},
      {PanDirection::up, {58, 50, 38, 20}, {60, 50, 40, 20}},
      {PanDirection::down, view, {25, 50, 5, 20}},
      {PanDirection::down, {0, 50, -8, 20}, {-2, 50, -10, 20}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pannedView(c.view, limits, 10, 5, c.direction), c.expected)
        << static_cast<int>(c.direction) << " from " << c.view;
  }
}

// The title bar takes rows 50 to 68 and the body rows 69 to 136. Column 100 + 144 = 244 and row 50
// + 87 = 137 are the first ones outside.
TEST_F(InteractionGeometry, TitleBarAndBodyAreTheStripsOfTheWindowBoundsExcluded) {
  ui::Button window(100, 50, "W");
  window.width = 144;
  window.height = 87;
  const struct {
    int x, y;
    bool title, body;
  } cases[] = {
      {100, 50, true, false},  {99, 50, false, false},  {243, 68, true, false},
      {244, 60, false, false}, {150, 49, false, false}, {150, 68, true, false},
      {150, 69, false, true},  {150, 136, false, true}, {150, 137, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(inTitleBar(window, c.x, c.y), c.title) << c.x << ", " << c.y;
    EXPECT_EQ(inBody(window, c.x, c.y), c.body) << c.x << ", " << c.y;
  }
}

// At or before the left edge the offset is 0. Inside, it counts from one, as in 243 - 100 + 1 =
// 144, and past the right edge it is the width less one, 143.
TEST_F(InteractionGeometry, TheGrabHoldsTheWindowWhereThePointerTookIt) {
  EXPECT_EQ(grabOffset(99, 100, 144), 0);
  EXPECT_EQ(grabOffset(100, 100, 144), 0);
  EXPECT_EQ(grabOffset(101, 100, 144), 2);
  EXPECT_EQ(grabOffset(243, 100, 144), 144);
  EXPECT_EQ(grabOffset(244, 100, 144), 143);
  // The pointer is kept at or right of the offset, so the outline stops at column 0.
  EXPECT_EQ(outlineCorner(11, 11), 0);
  EXPECT_EQ(outlineCorner(40, 11), 29);
}

}  // namespace
}  // namespace graph
