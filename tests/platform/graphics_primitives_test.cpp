/*
 * Draws on a 640 by 480 screen with 16 colours and two pages, and compares the pixels that are not
 * black with a box or an exact set. The fixture opens a new screen for each test. Tests that run
 * through a table call initGraph before each case, which blanks both pages and restores the full
 * viewport, so nothing carries over from the case before. Expected positions are screen
 * coordinates, even where the drawing is relative to a viewport.
 */
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/platform/graphics_fixture.h"

namespace platform {
namespace {

using GraphicsPrimitivesTest = GraphicsTest;

TEST_F(GraphicsPrimitivesTest, InitGraphClearsBothPages) {
  // Both pages are filled and page 1 is left active, so the test sees initGraph clear each page
  // and return to page 0.
  g->setFillStyle(FillPattern::kSolid, kRed);
  g->bar(0, 0, 639, 479);
  g->setActivePage(1);
  g->bar(0, 0, 639, 479);
  g->initGraph();
  // ASSERT stops at the first wrong pixel; EXPECT could report 307200 of them for each page.
  for (int page = 0; page < 2; ++page)
    for (const std::uint8_t pixel : g->page(page)) ASSERT_EQ(pixel, 0);
  EXPECT_EQ(g->activePage(), 0);
  EXPECT_EQ(g->getViewSettings(), ViewPort{});
}

struct BarCase {
  std::string name;
  int x1, y1, x2, y2;
  Box expected;
};

TEST_F(GraphicsPrimitivesTest, BarFillsItsInclusiveCornersWithTheFillColour) {
  // In the last case the width, INT_MAX - INT_MIN, does not fit an int, so the corners have to be
  // cut to the screen before any size is computed from them.
  const std::vector<BarCase> cases = {
      {"ordinary", 10, 20, 13, 22, {10, 20, 13, 22}},
      {"single pixel", 5, 5, 5, 5, {5, 5, 5, 5}},
      {"corners swapped", 13, 22, 10, 20, {10, 20, 13, 22}},
      {"cut at the screen", 630, 470, 700, 500, {630, 470, 639, 479}},
      {"far off the screen", INT_MIN, INT_MIN, INT_MAX, 3, {0, 0, 639, 3}},
  };
  for (const auto& c : cases) {
    g->initGraph();
    g->setColor(kYellow);  // the drawing colour does not matter
    g->setFillStyle(FillPattern::kSolid, kGreen);
    g->bar(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(litBox(), c.expected) << c.name;
    const Box& e = c.expected;
    // The box alone would not reveal holes, so the pixels are counted too: the ordinary bar covers
    // 4 columns by 3 rows, 12 pixels.
    EXPECT_EQ(lit().size(), static_cast<std::size_t>((e.x2 - e.x1 + 1) * (e.y2 - e.y1 + 1)))
        << c.name;
    EXPECT_EQ(at(e.x1, e.y1), kGreen) << c.name;
  }
}

// The empty pattern still paints: it covers the white with black and ignores the red given with
// it. The pixel at (7, 7), just outside the second bar, stays white.
TEST_F(GraphicsPrimitivesTest, BarWithTheEmptyPatternPaintsBlack) {
  g->setFillStyle(FillPattern::kSolid, kWhite);
  g->bar(0, 0, 20, 20);
  g->setFillStyle(FillPattern::kEmpty, kRed);
  g->bar(5, 5, 6, 6);
  EXPECT_EQ(at(5, 5), kBlack);
  EXPECT_EQ(at(6, 6), kBlack);
  EXPECT_EQ(at(7, 7), kWhite);
}

// The pixels form a set, so the order in which a line is drawn plays no part in the comparison.
struct LineCase {
  std::string name;
  int x1, y1, x2, y2;
  Pixels expected;
};

// On step i of the longer axis the other one has moved floor((2 · i · rise + steps) / (2 ·
// steps)). For the shallow line, with 5 steps and rise 2, that is floor((4i + 5) / 10): 0, 0, 1,
// 1, 2, 2.
TEST_F(GraphicsPrimitivesTest, LineDrawsBresenhamPixelsIncludingBothEnds) {
  const std::vector<LineCase> cases = {
      {"point", 7, 7, 7, 7, {{7, 7}}},
      {"horizontal", 2, 3, 5, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
      {"vertical upwards", 4, 6, 4, 3, {{4, 3}, {4, 4}, {4, 5}, {4, 6}}},
      {"diagonal", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {"shallow", 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {"shallow reversed", 5, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {"steep falling", 10, 0, 9, 3, {{10, 0}, {10, 1}, {9, 2}, {9, 3}}},
      {"cut at the left edge", -2, 0, 2, 0, {{0, 0}, {1, 0}, {2, 0}}},
  };
  for (const auto& c : cases) {
    g->initGraph();
    g->line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(lit(), c.expected) << c.name;
  }
}

TEST_F(GraphicsPrimitivesTest, LineWithFarOffEndsKeepsItsCourse) {
  // The ends are 2,000,000,000 apart, which still fits an int, but twice that does not. The
  // diagonal crosses every row once, hence 480 pixels.
  g->line(-1'000'000'000, -1'000'000'000, 1'000'000'000, 1'000'000'000);
  EXPECT_EQ(lit().size(), 480u);
  EXPECT_EQ(at(100, 100), kWhite);
  EXPECT_EQ(at(479, 479), kWhite);
  g->initGraph();
  // Slope 1/3 through (0, 0): the clipped part must match the same line drawn short.
  g->line(-3'000'000, -1'000'000, 3'000'000, 1'000'000);
  const Pixels far = lit();
  g->initGraph();
  // 213 is exactly 639 / 3, so the short line has the same slope and also starts on a pixel of the
  // long one, (0, 0).
  g->line(0, 0, 639, 213);
  EXPECT_EQ(far, lit());
}

// Lines between ends at the limits of int: on each screen column the row Bresenham's rule
// gives, floor((2 · i · rise + steps) / (2 · steps)) steps from the first end, worked out here
// in 128 bits.
TEST_F(GraphicsPrimitivesTest, LinesBetweenEndsAtTheIntLimitsKeepTheirCourse) {
  // At the visible columns i is about 2^31 and the rise can be nearly 2^32, so 2 · i · rise comes
  // to about 2^64, too much for a signed 64-bit integer.
  __extension__ typedef __int128 Wide;
  const struct {
    int x1, y1, x2, y2;
  } cases[] = {
      {INT_MIN, INT_MIN / 3, INT_MAX, INT_MAX / 3 + 200},
      {INT_MIN, INT_MIN + 300, INT_MAX, INT_MAX - 300},
      {INT_MIN, INT_MAX - 100, INT_MAX, INT_MIN + 1100},
      {-2'000'000'001, 2'000'000'400, 1'999'999'999, -1'999'999'000},
  };
  for (const auto& c : cases) {
    g->initGraph();
    g->line(c.x1, c.y1, c.x2, c.y2);
    // Every case runs from left to right and is at least as wide as it is high, so x is the
    // stepping axis and steps is positive. A case that breaks this needs a different formula.
    const Wide steps = Wide{c.x2} - c.x1;
    const Wide delta = Wide{c.y2} - c.y1;
    const Wide rise = delta < 0 ? -delta : delta;
    Pixels expected;
    for (int x = 0; x <= 639; ++x) {
      const Wide i = Wide{x} - c.x1;
      const Wide across = (2 * i * rise + steps) / (2 * steps);
      // The rounding is done on the size of the rise and the sign applied afterwards, so falling
      // and rising lines round alike.
      const Wide y = c.y1 + (delta < 0 ? -across : across);
      if (y >= 0 && y <= 479) expected.insert({x, static_cast<int>(y)});
    }
    // Makes sure the line really crosses the screen; two empty sets would be equal as well.
    EXPECT_GE(expected.size(), 400u);
    EXPECT_EQ(lit(), expected) << c.x1 << ", " << c.y1;
  }
}

// The pattern counts steps from the first end given, not from the left: steps 0, 1, 4, 5, 8 and 9
// are lit. In the backward line step 0 is at x = 9.
TEST_F(GraphicsPrimitivesTest, DottedLineRepeatsTwoOnTwoOffFromItsFirstEnd) {
  g->setLineStyle(LineStyle::kDotted, LineThickness::kNormal);
  g->line(0, 0, 9, 0);
  g->line(9, 2, 0, 2);
  std::string forwards;
  std::string backwards;
  for (int x = 0; x <= 9; ++x) {
    forwards += at(x, 0) ? '#' : '.';
    backwards += at(x, 2) ? '#' : '.';
  }
  EXPECT_EQ(forwards, "##..##..##");
  EXPECT_EQ(backwards, "##..##..##");
  g->line(12, 4, 21, 4);
  EXPECT_EQ(at(12, 4), kWhite);
  EXPECT_EQ(at(14, 4), kBlack);
}

TEST_F(GraphicsPrimitivesTest, DottedPatternStaysInPlaceWhenTheLineIsClipped) {
  g->setLineStyle(LineStyle::kDotted, LineThickness::kNormal);
  g->line(-3, 0, 8, 0);  // steps 0…2 fall off the screen; x = 0 is step 3 (off)
  std::string row;
  // Column x is step x + 3 and is lit when that number modulo 4 is 0 or 1: x = 1 is step 4, on,
  // and x = 3 is step 6, off. Restarting the pattern at the screen edge would light x = 0.
  for (int x = 0; x <= 8; ++x) row += at(x, 0) ? '#' : '.';
  EXPECT_EQ(row, ".##..##..");
}

// The two extra pixels lie beside each step, across the longer axis. The ends are not lengthened,
// so (9, 10) and (50, 9) stay black.
TEST_F(GraphicsPrimitivesTest, ThickLinesAreThreePixelsAcrossTheirLongerAxis) {
  g->setLineStyle(LineStyle::kSolid, LineThickness::kThick);
  g->line(10, 10, 20, 12);  // mostly horizontal: pixels above and below
  g->line(50, 10, 51, 20);  // mostly vertical: pixels left and right
  for (int y = 9; y <= 11; ++y) EXPECT_EQ(at(10, y), kWhite) << y;
  EXPECT_EQ(at(10, 8), kBlack);
  EXPECT_EQ(at(10, 12), kBlack);
  EXPECT_EQ(at(9, 10), kBlack);
  for (int x = 49; x <= 51; ++x) EXPECT_EQ(at(x, 10), kWhite) << x;
  EXPECT_EQ(at(48, 10), kBlack);
  EXPECT_EQ(at(52, 10), kBlack);
  EXPECT_EQ(at(50, 9), kBlack);
}

TEST_F(GraphicsPrimitivesTest, RectangleIsFourLinesInTheLineStyle) {
  g->setColor(kCyan);
  g->rectangle(2, 3, 6, 5);
  Pixels outline;
  // Top and bottom include the corners, so the sides add just the row between them: 10 + 2 = 12
  // pixels.
  for (int x = 2; x <= 6; ++x) outline.insert({{x, 3}, {x, 5}});
  outline.insert({{2, 4}, {6, 4}});
  EXPECT_EQ(lit(), outline);
  EXPECT_EQ(at(2, 3), kCyan);
}

TEST_F(GraphicsPrimitivesTest, PixelsAreMaskedToSixteenColoursAndClipped) {
  // Only the low four bits of a colour are kept: 1Ch becomes 0Ch.
  g->putPixel(3, 4, 0x1C);
  EXPECT_EQ(g->getPixel(3, 4), 0x0C);
  // A page stores its rows one after another, so without the clipping x = -1 would land at the end
  // of row 3 and x = 640 at the start of row 5.
  g->putPixel(-1, 4, kWhite);
  g->putPixel(640, 4, kWhite);
  EXPECT_EQ(lit().size(), 1u);
  EXPECT_EQ(g->getPixel(-1, 0), 0);
  EXPECT_EQ(g->getPixel(0, 480), 0);
}

// Every primitive draws relative to the viewport's corner; with clipping nothing lands
// outside it, without clipping only the screen edge cuts.
TEST_F(GraphicsPrimitivesTest, ViewportMakesCoordinatesRelativeAndClipsOnRequest) {
  // The viewport's corner is (100, 50) and it is 21 by 11 pixels, so x = 21 is the first column
  // outside it. The lambdas capture nothing, which lets them convert to the plain function
  // pointer.
  struct Case {
    std::string name;
    bool clip;
    void (*draw)(Graphics&);
    Box expected;
  };
  const std::vector<Case> cases = {
      {"bar inside", true, [](Graphics& g) { g.bar(1, 2, 3, 4); }, {101, 52, 103, 54}},
      {"bar clipped", true, [](Graphics& g) { g.bar(-5, -5, 30, 30); }, {100, 50, 120, 60}},
      {"bar unclipped", false, [](Graphics& g) { g.bar(-5, -5, 30, 30); }, {95, 45, 130, 80}},
      {"bar unclipped, screen edge",
       false,
       [](Graphics& g) { g.bar(-200, -100, 0, 0); },
       {0, 0, 100, 50}},
      {"line clipped", true, [](Graphics& g) { g.line(-10, 5, 100, 5); }, {100, 55, 120, 55}},
      {"line unclipped", false, [](Graphics& g) { g.line(-10, 5, 100, 5); }, {90, 55, 200, 55}},
      {"pixel outside, clipped", true, [](Graphics& g) { g.putPixel(21, 0, kWhite); }, {}},
      {"pixel outside, unclipped",
       false,
       [](Graphics& g) { g.putPixel(21, 0, kWhite); },
       {121, 50, 121, 50}},
  };
  for (const auto& c : cases) {
    g->initGraph();
    g->setViewPort(100, 50, 120, 60, c.clip);
    c.draw(*g);
    const Box box = litBox();
    // A default Box, with x2 = -1 below x1 = 0, stands for nothing drawn. It cannot be compared
    // for equality, because litBox() reports an empty page with other corners.
    if (c.expected.x2 < c.expected.x1) {
      EXPECT_LT(box.x2, box.x1) << c.name;
    } else {
      EXPECT_EQ(box, c.expected) << c.name;
    }
  }
}

// Many pixels at once land where putPixel puts them one by one, with the viewport's offset
// and clipping, for more pixels than one chunk and coordinates far off the screen.
TEST_F(GraphicsPrimitivesTest, PutPixelsPutsWhatPutPixelPutsOneByOne) {
  // The first 300 points range from -30 to 669 across and from -30 to 509 down, so they fall on
  // both sides of the viewport's edges.
  std::vector<std::int16_t> xs, ys;
  for (int i = 0; i < 300; ++i) {
    xs.push_back(static_cast<std::int16_t>((i * 37) % 700 - 30));
    ys.push_back(static_cast<std::int16_t>((i * 53) % 540 - 30));
  }
  // The 16-bit extremes test the adding of the offset: 32767 + 100 no longer fits 16 bits and must
  // not wrap back onto the screen.
  xs.insert(xs.end(), {INT16_MIN, INT16_MAX, 0, 20});
  ys.insert(ys.end(), {0, 0, INT16_MIN, INT16_MAX});
  for (const bool clip : {false, true}) {
    g->initGraph();
    g->setViewPort(100, 50, 400, 300, clip);
    for (std::size_t i = 0; i < xs.size(); ++i) g->putPixel(xs[i], ys[i], 0x1C);
    const Page expected = g->page(0);
    g->initGraph();
    g->setViewPort(100, 50, 400, 300, clip);
    // Read after the screen and viewport are set up, so the growth checked below is due to
    // putPixels alone.
    const std::uint64_t before = g->generation();
    g->putPixels(xs.data(), ys.data(), xs.size(), 0x1C);
    EXPECT_TRUE(g->page(0) == expected) << (clip ? "clipped" : "unclipped");
    EXPECT_GT(g->generation(), before);
  }
}

TEST_F(GraphicsPrimitivesTest, GetPixelReadsRelativeToTheViewport) {
  g->putPixel(105, 55, kRed);
  g->setViewPort(100, 50, 120, 60, true);
  EXPECT_EQ(g->getPixel(5, 5), kRed);
}

// Checks the pixels on and just past the viewport's edges: its corners are inclusive, and the
// clearing stays inside even though clipping is off.
TEST_F(GraphicsPrimitivesTest, ClearViewPortBlanksOnlyTheViewport) {
  g->setFillStyle(FillPattern::kSolid, kBlue);
  g->bar(0, 0, 639, 479);
  g->setViewPort(10, 20, 30, 40, false);
  g->clearViewPort();
  EXPECT_EQ(at(10, 20), kBlack);
  EXPECT_EQ(at(30, 40), kBlack);
  EXPECT_EQ(at(9, 20), kBlue);
  EXPECT_EQ(at(31, 40), kBlue);
  EXPECT_EQ(at(30, 41), kBlue);
}

// An origin off the screen or a right edge left of the left one leaves the settings as they were.
// A far corner beyond the screen is accepted and cut back: 700, 500 becomes 639, 479.
TEST_F(GraphicsPrimitivesTest, ViewportWithItsOriginOffTheScreenIsRefused) {
  const ViewPort full = g->getViewSettings();
  g->setViewPort(-1, 0, 100, 100, true);
  EXPECT_EQ(g->getViewSettings(), full);
  g->setViewPort(50, 50, 40, 100, true);
  EXPECT_EQ(g->getViewSettings(), full);
  g->setViewPort(600, 400, 700, 500, false);
  EXPECT_EQ(g->getViewSettings(), (ViewPort{600, 400, 639, 479, false}));
}

TEST_F(GraphicsPrimitivesTest, GenerationGrowsWhenTheVisiblePageMayChange) {
  std::uint64_t before = g->generation();
  g->putPixel(1, 1, kWhite);
  EXPECT_GT(g->generation(), before);

  g->setActivePage(1);
  // Taken again after the switch of pages, so the equality below concerns the drawing alone,
  // whatever setActivePage does to the counter.
  before = g->generation();
  g->bar(0, 0, 10, 10);
  g->line(0, 0, 10, 10);
  EXPECT_EQ(g->generation(), before) << "drawing on the hidden page shows nothing";
  EXPECT_EQ(g->page(0)[0], kBlack);
  EXPECT_EQ(g->page(1)[0], kWhite);

  // Nothing is drawn here, but another page comes into view, so the counter must grow.
  g->setVisualPage(1);
  EXPECT_GT(g->generation(), before);
}

}  // namespace
}  // namespace platform
