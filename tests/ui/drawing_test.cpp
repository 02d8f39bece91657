/*
 * Tests the drawing helpers by calling them on the scripted machine's screen and reading single
 * pixels or counting a colour in a rectangle. The fixture starts each test on a black screen with
 * a known XOR brush, which the line tests rely on. Helpers that change something for a time, such
 * as view port scopes, XOR lines and titled panels, are also checked for putting back what they
 * found.
 */
#include "ui/drawing.h"

#include <gtest/gtest.h>

#include "tests/support/script_machine.h"
#include "ui/toolkit_state.h"
#include "ui/view_port_scope.h"

namespace ui {
namespace {

using test_support::installScript;
using test_support::screen;

class Drawing : public ::testing::Test {
 protected:
  ui::ToolkitState toolkit_;  // the input state, fresh for each test
  void SetUp() override {
    installScript("wait 1000");
    // The brush becomes a 2 × 2 square with colour 9 in its top left pixel and 0 elsewhere. XOR
    // with 0 changes nothing, so an imprint shows as one pixel. The screen pixel is cleared again
    // once the square has been saved.
    screen().putPixel(0, 0, 9);
    xorBrush() = screen().getImage(0, 0, 1, 1);
    screen().putPixel(0, 0, 0);
  }

  int countOf(int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) n += screen().getPixel(x, y) == colour;
    }
    return n;
  }
};

TEST_F(Drawing, AViewPortScopePutsBackTheViewPortItFound) {
  // A view port smaller than the screen and without clipping tells a true restore from a plain
  // reset to the full screen.
  const platform::ViewPort outer{10, 20, 300, 200, false};
  screen().setViewPort(outer.x1, outer.y1, outer.x2, outer.y2, outer.clip);
  {
    const ViewPortScope box(50, 60, 70, 80, true);
    EXPECT_EQ(screen().getViewSettings(), (platform::ViewPort{50, 60, 70, 80, true}));
    // Coordinates count from the view port's corner: x is 50 + 25 = 75, past the right edge at 70.
    // The next pixel lands on (50, 60).
    screen().putPixel(25, 0, 12);  // clipped: outside the box
    screen().putPixel(0, 0, 12);
  }
  EXPECT_EQ(screen().getViewSettings(), outer) << "not the whole screen: the one before";
  // The outer view port is still in force, so the full screen is set again before pixels are read
  // by screen position.
  screen().setViewPort(0, 0, 639, 479, true);
  EXPECT_EQ(screen().getPixel(50, 60), 12);
  EXPECT_EQ(screen().getPixel(75, 60), 0);
}

TEST_F(Drawing, PiGlyphThenLetterStandSideBySide) {
  // The literal is split because A is also a hex digit: written together, the escape would run on
  // and take it in.
  const std::string text =
      "\x14"
      "A";
  screen().setColor(14);
  drawText(100, 50, 14, text);
  // Row 2 of the pi glyph is 7Eh: columns 1…6 of the box starting at x.
  for (int k = 0; k < 8; ++k) {
    // 7Eh is 01111110, so k = 0 and k = 7 test a clear bit and k = 1 to 6 a set one.
    EXPECT_EQ(screen().getPixel(100 + k, 52), (0x7E >> (7 - k)) & 1 ? 14 : 0) << k;
  }
  EXPECT_EQ(countOf(14, 92, 40, 99, 60), 0);
  EXPECT_GT(countOf(14, 108, 40, 120, 60), 0) << "the letter starts 8 pixels on";
}

TEST_F(Drawing, EmptyTextDrawsNothing) {
  drawText(100, 50, 14, "");
  EXPECT_EQ(countOf(0, 0, 0, 639, 479), 640 * 480);
}

struct XorCase {
  int x1, x2;
  std::vector<int> columns;  // where an imprint lands
};

void PrintTo(const XorCase& c, std::ostream* os) {
  *os << "xorHLine(" << c.x1 << ", " << c.x2 << ")";
}

class XorLines : public Drawing, public ::testing::WithParamInterface<XorCase> {};

TEST_P(XorLines, PutTheBrushAtEveryPositionAndUndoThemselves) {
  // The brush is the one pixel of colour 9 saved with its 2 × 2 square, so each imprint
  // marks one pixel.
  const XorCase& c = GetParam();
  xorHLine(c.x1, c.x2, 30);
  for (int x = 0; x < 30; ++x) {
    const bool imprinted = std::find(c.columns.begin(), c.columns.end(), x) != c.columns.end();
    EXPECT_EQ(screen().getPixel(x, 30), imprinted ? 9 : 0) << x;
  }
  // Drawing the same line again cancels each imprint; the 41 × 11 pixels around it must all be
  // black.
  xorHLine(c.x1, c.x2, 30);
  EXPECT_EQ(countOf(0, 0, 25, 40, 35), 41 * 11);
}

// With the ends in order both are included: 10 to 12 marks three columns. With the ends reversed
// only the columns strictly between are marked: 12 to 10 marks 11, and 11 to 10 marks none.
INSTANTIATE_TEST_SUITE_P(Lines, XorLines,
                         ::testing::Values(XorCase{10, 12, {10, 11, 12}}, XorCase{12, 10, {11}},
                                           XorCase{10, 10, {10}}, XorCase{11, 10, {}}));

TEST_F(Drawing, VerticalXorLineRunsDown) {
  xorVLine(5, 7, 20);
  EXPECT_EQ(countOf(9, 20, 5, 20, 7), 3);
  EXPECT_EQ(countOf(9, 0, 0, 639, 479), 3);
}

TEST_F(Drawing, RaisedBevelHasLightTopLeftAndDarkBottomRight) {
  // The two corners where light and dark edges meet, top right and bottom left, are light in both
  // the raised and the sunken look; only the other two corners swap.
  drawPanel(10, 10, 30, 20, 7, true);
  EXPECT_EQ(screen().getPixel(10, 10), 15);
  EXPECT_EQ(screen().getPixel(10, 20), 15);
  EXPECT_EQ(screen().getPixel(30, 10), 15);
  EXPECT_EQ(screen().getPixel(30, 20), 8);
  EXPECT_EQ(screen().getPixel(11, 20), 8);
  EXPECT_EQ(screen().getPixel(30, 11), 8);
  EXPECT_EQ(screen().getPixel(20, 15), 7);
  drawBevel(10, 10, 30, 20, false);
  EXPECT_EQ(screen().getPixel(10, 10), 8);
  EXPECT_EQ(screen().getPixel(30, 20), 15);
  EXPECT_EQ(screen().getPixel(30, 10), 15);
  EXPECT_EQ(screen().getPixel(10, 20), 15);
}

TEST_F(Drawing, TitledPanelRestoresTheScreen) {
  // Crossing lines in all 16 colours give a background on which a misplaced or partial restore
  // would show.
  for (int i = 0; i < 20; ++i) {
    screen().setColor(i % 16);
    screen().line(0, i * 20, 639, 479 - i * 20);
  }
  const platform::Page before = screen().page(0);
  TitledPanel panel;
  openTitledPanel(100, 100, 300, 200, 7, "Title", panel);
  EXPECT_EQ(screen().getPixel(150, 110 - 1), 1) << "blue title bar";
  EXPECT_EQ(screen().getPixel(150, 150), 7);
  EXPECT_GT(countOf(14, 102, 101, 200, 116), 0) << "the title in yellow";
  // The panel object carries what is needed to undo the drawing, so the same one must be passed to
  // both calls.
  closeTitledPanel(panel);
  EXPECT_TRUE(screen().page(0) == before);
}

}  // namespace
}  // namespace ui
