/*
 * Draws and measures text through the fixture's g and compares the widths and heights it reports
 * with the pixels that end up lit. Size 5 is set before each test body, so a test that calls
 * initGraph() again sets the size again before drawing. The measuring tests never look at the
 * page, while the drawing tests read it back through lit(), litBox() and at(). Those readers see
 * whatever is on the page at that moment, so a test that compares two drawings starts the second
 * with a new initGraph().
 */
#include <string>
#include <vector>

#include "tests/platform/graphics_fixture.h"

namespace platform {
namespace {

class GraphicsTextTest : public GraphicsTest {
 protected:
  // The base SetUp() comes first because the next line already draws on g.
  void SetUp() override {
    GraphicsTest::SetUp();
    g->setTextStyle(5);
  }
};

// The program's layouts allow 8 pixels a character at size 5 (a caption's box is
// 8 × length + margins): digits take exactly that, letters less.
TEST_F(GraphicsTextTest, SizeFiveAdvancesAboutEightPixelsACharacter) {
  EXPECT_EQ(g->textWidth("0123456789"), 80);
  EXPECT_EQ(g->textWidth(""), 0);
  for (const std::string text :
       {"File", "Calibrate", "Exit", "Do you wish to quit ?", "SUBSTANCE.ISO", "Parametrs"}) {
    // Both bounds scale with the length: "File" has 4 characters and must come out between 20 and
    // 32 pixels wide.
    const int width = g->textWidth(text);
    EXPECT_LE(width, 8 * static_cast<int>(text.size())) << text;
    EXPECT_GE(width, 5 * static_cast<int>(text.size())) << text;
  }
}

TEST_F(GraphicsTextTest, WidthIsTheSumOfTheCharacterWidthsAndGrowsWithSize) {
  const std::string text = "Time Scale";
  int sum = 0;
  // The sum is taken at size 5 and stays the yardstick for the two other sizes below, which is why
  // it is computed before the style changes.
  for (const char c : text) sum += g->textWidth(std::string(1, c));
  EXPECT_EQ(g->textWidth(text), sum);
  g->setTextStyle(4);
  EXPECT_LT(g->textWidth(text), sum);
  g->setTextStyle(10);
  EXPECT_GT(g->textWidth(text), 2 * sum);
}

TEST_F(GraphicsTextTest, EveryByteHasAWidth) {
  // The counter is an int so that it can reach 256 and end the loop; the cast then maps 128 to 255
  // onto the upper half of the code page. For 0 the string still has length one, so the zero byte
  // is measured as a character and not as empty text.
  for (int c = 0; c < 256; ++c) {
    if (c == ' ') continue;
    EXPECT_GT(g->textWidth(std::string(1, static_cast<char>(c))), 0) << c;
  }
}

TEST_F(GraphicsTextTest, CapitalsAreAboutEightPixelsTallAtSizeFive) {
  g->setTextJustify(HorizontalJustify::kLeft, VerticalJustify::kTop);
  g->outTextXY(100, 100, "H");
  const Box box = litBox();
  EXPECT_EQ(box.y1, 100);
  // Both ends of the box are lit rows, hence the + 1: rows 100 to 107 make a height of 8.
  EXPECT_EQ(box.y2 - box.y1 + 1, g->textHeight("H"));
  EXPECT_GE(g->textHeight("H"), 7);
  EXPECT_LE(g->textHeight("H"), 9);
}

struct JustifyCase {
  std::string name;
  HorizontalJustify horizontal;
  VerticalJustify vertical;
};

// Measured on capitals: the reference point is the left end, middle or right end across,
// and the top, middle or bottom of the capitals down.
TEST_F(GraphicsTextTest, JustificationPlacesTheCapitalsAtThePoint) {
  // Capitals without descenders, so that the height of the lit box is the cap height and can be
  // compared with textHeight().
  const std::string text = "HEN";
  const std::vector<JustifyCase> cases = {
      {"left top", HorizontalJustify::kLeft, VerticalJustify::kTop},
      {"centre centre", HorizontalJustify::kCentre, VerticalJustify::kCentre},
      {"right bottom", HorizontalJustify::kRight, VerticalJustify::kBottom},
  };
  for (const auto& c : cases) {
    // Starting the graphics again for each case keeps the previous case's pixels out of litBox().
    // Size and justification are set after it, not before.
    g->initGraph();
    g->setTextStyle(5);
    g->setTextJustify(c.horizontal, c.vertical);
    g->outTextXY(200, 100, text);
    const Box box = litBox();
    const int width = g->textWidth(text);
    const int height = box.y2 - box.y1 + 1;
    EXPECT_EQ(height, g->textHeight(text)) << c.name;
    switch (c.horizontal) {
      case HorizontalJustify::kLeft:
        // The first stroke may stand up to two columns inside the character cell, so the left edge
        // of the ink is given a small range and not one exact column.
        EXPECT_GE(box.x1, 200) << c.name;
        EXPECT_LE(box.x1, 202) << c.name;
        break;
      case HorizontalJustify::kCentre:
        // Dividing by 2.0 keeps the half pixel of a box with an even number of columns.
        EXPECT_NEAR((box.x1 + box.x2) / 2.0, 200, 1.5) << c.name;
        break;
      case HorizontalJustify::kRight:
        // The reference column itself stays dark: the last lit column is 197, 198 or 199.
        EXPECT_LT(box.x2, 200) << c.name;
        EXPECT_GE(box.x2, 197) << c.name;
        break;
    }
    EXPECT_LT(box.x2 - box.x1, width) << c.name;
    switch (c.vertical) {
      case VerticalJustify::kTop:
        EXPECT_EQ(box.y1, 100) << c.name;
        break;
      case VerticalJustify::kCentre:
        EXPECT_EQ(box.y1, 99) << c.name << ": the cap line just above the row";
        break;
      case VerticalJustify::kBottom:
        // Unlike the right edge, the bottom includes the reference row: the capitals' last lit row
        // is 100 itself.
        EXPECT_EQ(box.y2, 100) << c.name;
        break;
    }
  }
}

TEST_F(GraphicsTextTest, DescendersReachBelowTheBaseline) {
  // Bottom justification puts the foot of the capitals on row 100, so lit rows below it can only
  // come from the tails of the letters.
  g->setTextJustify(HorizontalJustify::kLeft, VerticalJustify::kBottom);
  g->outTextXY(10, 100, "gp");
  EXPECT_GT(litBox().y2, 100);
}

TEST_F(GraphicsTextTest, TextIsDrawnInTheCurrentColourOnly) {
  g->setColor(kYellow);
  g->outTextXY(10, 10, "Ax = 41.2");
  // Without this check a call that drew nothing would pass, as the loop below would have no pixels
  // to look at.
  ASSERT_FALSE(lit().empty());
  for (const auto& [x, y] : lit()) ASSERT_EQ(at(x, y), kYellow) << x << "," << y;
}

TEST_F(GraphicsTextTest, TextIsRelativeToTheViewportAndClippedByIt) {
  // First drawn with no viewport set, at the absolute place that (-5, 3) will mean once the
  // viewport's origin is (100, 100). The columns 100 to 129 of this drawing are what clipping
  // should leave.
  g->outTextXY(95, 103, "Wide text here");
  Pixels inside;
  for (const auto& [x, y] : lit())
    if (x >= 100 && x <= 129) inside.insert({x, y});
  // If all the text lay between the two columns, the comparison at the end would hold even without
  // clipping.
  ASSERT_LT(inside.size(), lit().size()) << "the text must reach past the viewport";

  g->initGraph();
  g->setTextStyle(5);
  g->setViewPort(100, 100, 129, 199, true);
  g->outTextXY(-5, 3, "Wide text here");
  EXPECT_EQ(lit(), inside);
}

TEST_F(GraphicsTextTest, CodePageSignsHaveGlyphsOfTheirOwn) {
  // Draws one byte at a fixed place on a fresh page, so that the returned pixel sets differ only
  // through the glyph's shape.
  const auto drawn = [&](unsigned char c) {
    g->initGraph();  // left / top justification
    g->setTextStyle(5);
    g->outTextXY(10, 10, std::string(1, static_cast<char>(c)));
    return lit();
  };
  const Pixels unknown = drawn(0xB3);
  for (const unsigned char c : {0xF8, 0xFD, 0xE6, 0xF1, 0x8F, 0x81}) {
    const Pixels pixels = drawn(c);
    EXPECT_FALSE(pixels.empty()) << int{c};
    EXPECT_NE(pixels, unknown) << int{c};
  }
  EXPECT_FALSE(unknown.empty()) << "unknown bytes show a box";
  // The loop left the glyph of 0x81 on the page, so the sign to be measured is drawn again before
  // litBox() reads it.
  drawn(0xF8);
  EXPECT_LE(litBox().y2, 10 + g->textHeight("H") / 2) << "the degree ring sits high";
}

}  // namespace
}  // namespace platform
