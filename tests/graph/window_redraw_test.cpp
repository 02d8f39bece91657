/*
 * Redraws a graph window and reads the pixels back to check background, frame, grid, labels, marks
 * and titles. A test sets the view, the print options or the quantities first, calls redraw(), and
 * then probes single pixels or counts a colour in a box. Probe positions come from col() and
 * row(), which turn axis values into pixels, or from the fixed edges of the plot. The
 * parameterized suites run the same checks with print settings and axis titles.
 */
#include <gtest/gtest.h>

#include "graph/axis_titles.h"
#include "graph/pixel_mapping.h"
#include "graph/print_mode.h"
#include "graph/quantity_choice.h"
#include "graph/window_redraw.h"
#include "tests/support/plot_fixture.h"
#include "tests/support/print_case.h"

namespace graph {
namespace {

class WindowRedraw : public PlotTest {
 protected:
  // An isotherm window over A 0 … 100 (step 10) and Π 0 … 50 (step 5) whose curve has no
  // points, so that only the background and the axes are drawn.
  void SetUp() override {
    PlotTest::SetUp();
    openWindow("C:\\T\\EMPTY.ISO", {});
    view(0, 100, 10, 0, 50, 5);
  }
  // The session's view range is read at each call, so after view() the result matches the screen
  // only once redraw() has run.
  int col(float x) const {
    return toPixelX(x, session().viewRange.xMax - session().viewRange.xMin,
                    session().viewRange.xMin, session().plotWidth);
  }
  int row(float y) const {
    return toPixelY(y, session().viewRange.yMax - session().viewRange.yMin,
                    session().viewRange.yMin, session().plotHeight);
  }
  void redraw() { redrawWindow(*currentWindow()); }
  // Columns of the plot's inner rows holding colour at row y, counting each column once.
  int columnsWith(int y, int colour) const { return count(kPlotLeft, y, kPlotRight, y, colour); }
};

struct Spot {
  int x, y, colour;
};

TEST_F(WindowRedraw, PaintsPlotMarginsFrameAndEdges) {
  // Paints the whole screen in a colour the redraw doesn't use, so that each pixel it leaves out
  // still shows at the final count.
  g->setFillStyle(platform::FillPattern::kSolid, platform::kMagenta);
  g->bar(0, 0, kMaxX, kMaxY);
  redraw();
  const Spot spots[] = {
      {100, 30, platform::kCyan},
      {20, 200, platform::kLightGrey},
      {638, 200, platform::kLightGrey},
      {300, 2, platform::kLightGrey},
      {300, 470, platform::kLightGrey},
      {0, 200, platform::kWhite},
      {300, 0, platform::kWhite},
      {300, 462, platform::kWhite},
      {637, 200, platform::kWhite},
      {kPlotLeft, 300, platform::kDarkGrey},
      {kPlotRight, 300, platform::kDarkGrey},
      {300, kPlotTop, platform::kDarkGrey},
      {300, kPlotBottom, platform::kDarkGrey},
  };
  for (const Spot& s : spots) EXPECT_EQ(at(s.x, s.y), s.colour) << s.x << ", " << s.y;
  EXPECT_EQ(count(0, 0, kMaxX, kMaxY, platform::kMagenta), 0) << "every margin was filled";
}

TEST_F(WindowRedraw, DrawsDottedGridLinesAtEveryStepWithLabelsButTheLast) {
  redraw();
  // The vertical lines start at the bottom row: two pixels on, two off.
  EXPECT_EQ(at(col(50), kPlotBottom - 161), platform::kDarkGrey);
  // The pattern repeats every four pixels: 161 = 40 · 4 + 1 falls on a drawn pixel and 163 = 40 ·
  // 4 + 3 on a gap.
  EXPECT_EQ(at(col(50), kPlotBottom - 163), platform::kCyan);
  // The count needs a row where the dots are on; in a gap row the inner lines would be missing.
  EXPECT_EQ(columnsWith(kPlotBottom - 161, platform::kDarkGrey), 11) << "0, 10, … 100";
  // The horizontal lines start at the left column.
  EXPECT_EQ(at(kPlotLeft + 52, row(25)), platform::kDarkGrey);
  // Counted from the left, 52 = 13 · 4 is drawn and 50 = 12 · 4 + 2 is a gap.
  EXPECT_EQ(at(kPlotLeft + 50, row(25)), platform::kCyan);

  for (int i = 0; i <= 10; ++i) {
    const int px = col(10.0f * i);
    // The box is 21 pixels wide and centred under the grid line, so it catches a label of one or
    // two digits around the line.
    const int ink = count(px - 10, kMaxY - 13, px + 10, kMaxY - 5, platform::kBlack);
    if (i < 10) {
      EXPECT_GT(ink, 0) << "label of " << 10 * i;
    } else {
      EXPECT_EQ(ink, 0) << "no label at the last line";
    }
  }
  EXPECT_GT(count(5, row(0) - 8, 45, row(0), platform::kBlack), 0) << "y label of 0";
  EXPECT_EQ(count(5, 0, 45, kPlotTop - 1, platform::kBlack), 0) << "no y label at 50";
}

TEST_F(WindowRedraw, AxesCrossingZeroGetTheirZeroLines) {
  view(-20, 80, 10, -10, 40, 5);
  redraw();
  // Each probe keeps clear of the lines that run the other way: y = 2.5 lies between the grid rows
  // at 0 and 5, and x = 5 between the grid columns at 0 and 10.
  EXPECT_EQ(at(col(0), row(2.5f)), platform::kLightRed) << "x = 0";
  EXPECT_EQ(at(col(5), row(0)), platform::kRed) << "y = 0";
}

TEST_F(WindowRedraw, ATroughAreaAxisMarksTheCurvesSmallestAndLargestValue) {
  // Removes the empty isotherm window from SetUp, so that the new curve's window is the only one.
  disposeWindowList();
  curve::PointValues small, large;
  small.troughArea = 100;
  large.troughArea = 300;
  openWindow("C:\\T\\RUN.DPS", {small, large});
  chooseQuantity(Axis::x, QuantityChoice::troughArea);
  view(0, 400, 50, 10, 20, 1);
  redraw();
  // 100 and 300 are also multiples of the step of 50, so the marks share their columns with grid
  // lines and blue has to win over the grid's colour.
  EXPECT_EQ(at(col(100), 300), platform::kBlue);
  EXPECT_EQ(at(col(300), 300), platform::kBlue);
  EXPECT_EQ(columnsWith(300, platform::kBlue), 2);
}

struct PrintCase {
  bool grid;
  int dotted;  // colour of the grid's "on" pixel in the middle of the plot
};

// The fixture is already a googletest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PrintedAxes : public WindowRedraw, public ::testing::WithParamInterface<PrintCase> {};

// Googletest finds this overload through the parameter's namespace and uses it to print the
// parameter, so it has to stay beside the type.
void PrintTo(const PrintCase& c, std::ostream* os) {
  test_support::printCase(c.grid, os);
}

TEST_P(PrintedAxes, UseBlackDottedLinesWithAGridAndShortTicksWithout) {
  // No method of this object is called; it takes effect by being constructed, and so has to come
  // before redraw().
  const PrintMode printing;
  session().printGrid = GetParam().grid;
  redraw();
  // This is the pixel that the screen test finds drawn in its dotted line. With a grid it is
  // black, and without one the white background shows there.
  EXPECT_EQ(at(col(50), kPlotBottom - 161), GetParam().dotted);
  EXPECT_EQ(count(kPlotLeft, kPlotTop, kPlotRight, kPlotBottom, platform::kDarkGrey), 0);
  EXPECT_EQ(at(kPlotLeft, 300), platform::kBlack) << "black frame";
  // Ticks reach 5 pixels in from each end of a grid line.
  EXPECT_EQ(at(col(50), kPlotBottom - 4), platform::kBlack);
  EXPECT_EQ(at(col(50), kPlotTop + 5), platform::kBlack);
  EXPECT_EQ(at(kPlotLeft + 5, row(25)), platform::kBlack);
  EXPECT_EQ(at(kPlotRight - 5, row(25)), platform::kBlack);
}

INSTANTIATE_TEST_SUITE_P(Grid, PrintedAxes,
                         ::testing::Values(PrintCase{true, platform::kBlack},
                                           PrintCase{false, platform::kWhite}));

// The expected texts are those of the x title only; the y title is checked just by its ink.
struct TitleCase {
  QuantityCode code;
  bool relative;
  char unit;
  std::vector<std::string> xTexts;
};

class AxisTitles : public WindowRedraw, public ::testing::WithParamInterface<TitleCase> {};

void PrintTo(const TitleCase& c, std::ostream* os) {
  test_support::printCase(c.code, os);
}

TEST_P(AxisTitles, AreDrawnInWhiteInTheCornersOfTheMargins) {
  const TitleCase& c = GetParam();
  std::vector<std::string> texts;
  // A title is a list of parts, so the texts are compared part by part and in order.
  for (const AxisTitlePart& part : axisTitle(Axis::x, c.code, c.relative, c.unit)) {
    texts.push_back(part.text);
  }
  EXPECT_EQ(texts, c.xTexts);

  GraphWindow& window = *currentWindow();
  // The fields are set directly and not through chooseQuantity(), so the transforms and range
  // functions stay as they were. That is enough here, since the view is already set and the curve
  // has no points.
  window.xQuantity = window.yQuantity = c.code;
  window.xRelative = window.yRelative = c.relative;
  session().timeUnit = c.unit;
  redraw();
  // Below the white edge line under the plot and left of the one at its right.
  EXPECT_GT(count(kMaxX - 70, kMaxY - 16, kMaxX - 3, kMaxY, platform::kWhite), 0) << "x title";
  EXPECT_GT(count(1, 1, 49, 14, platform::kWhite), 0) << "y title";
}

// The pressure-area text is split into two literals because a hex escape takes in every hex digit
// that follows: "\x14A" would be read as one escape, not as \x14 and the letter A.
INSTANTIATE_TEST_SUITE_P(
    Codes, AxisTitles,
    ::testing::Values(TitleCase{QuantityCode::area, false, 's', {"A, A", "\xF8\xFD"}},
                      TitleCase{QuantityCode::pressure, false, 's', {"\x14,mH/m"}},
                      TitleCase{QuantityCode::troughArea, false, 's', {"S, cm\xFD"}},
                      TitleCase{QuantityCode::troughArea, true, 's', {"S/So"}},
                      TitleCase{QuantityCode::temperature, false, 's', {"T, C"}},
                      TitleCase{QuantityCode::pressureArea,
                                false,
                                's',
                                {"\x14"
                                 "A, zJ"}},
                      TitleCase{QuantityCode::time, false, 'm', {"t, min"}},
                      TitleCase{QuantityCode::time, false, 'a', {"hh:mm:ss"}}));

}  // namespace
}  // namespace graph
