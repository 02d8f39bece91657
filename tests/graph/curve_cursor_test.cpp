/*
 * Checks the cross-hair by its effect on a striped screen. Each test starts with column x in
 * colour x % 16 and a copy of that page, and places the cross-hair through the shared session
 * state. Drawing inverts pixels, so a second draw at the same place, or an erase, must bring back
 * the copy exactly.
 */
#include "graph/curve_cursor.h"

#include <gtest/gtest.h>

#include "app/program.h"

#include "platform/machine.h"
#include "ui/input.h"

namespace graph {
namespace {

class CurveCursorTest : public ::testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  // Prepared on the hidden page as at start-up, over a screen of stripes in every colour.
  void SetUp() override {
    g = &platform::installMachine(std::make_unique<platform::NullBackend>()).graphics;
    g->initGraph();
    program_.emplace();
    g->setActivePage(1);
    createCurveCursor(platform::kWhite);
    g->setActivePage(0);
    for (int x = 0; x < 640; ++x) {
      g->setColor(x % 16);
      g->line(x, 0, x, 479);
    }
    // Taken last, as the tests compare the whole page with it.
    before = g->page(0);
  }
  int at(int x, int y) const { return g->page(0)[static_cast<std::size_t>(y * 640 + x)]; }
  void drawAt(int x, int y) {
    session().curveCursor.x = static_cast<std::int16_t>(x);
    session().curveCursor.y = static_cast<std::int16_t>(y);
    drawCurveCursor();
  }

  platform::Graphics* g = nullptr;
  platform::Page before{};
};

TEST_F(CurveCursorTest, IsMadeOfTwoWhiteBarsAndLeavesBothPagesLookingUntouched) {
  EXPECT_EQ(session().curveCursor.horizontalBar.width, 10);
  EXPECT_EQ(session().curveCursor.horizontalBar.height, 2);
  EXPECT_EQ(session().curveCursor.verticalBar.width, 2);
  EXPECT_EQ(session().curveCursor.verticalBar.height, 10);
  for (const std::uint8_t p : session().curveCursor.horizontalBar.pixels)
    EXPECT_EQ(p, platform::kWhite);
  for (const std::uint8_t p : session().curveCursor.verticalBar.pixels)
    EXPECT_EQ(p, platform::kWhite);
  EXPECT_EQ(g->visualPage(), 0);
}

TEST_F(CurveCursorTest, InvertsTheCoveredPixelsAndKeepsAnOpenCentre) {
  drawAt(200, 100);
  EXPECT_TRUE(session().curveCursor.drawn);
  // Inverting takes a colour c to 15 - c: column 196 has colour 4 and must become 11. Around 200,
  // 100 the bars reach from column 196 to 205 and from row 96 to 105.
  EXPECT_EQ(at(196, 100), 15 - 196 % 16);
  EXPECT_EQ(at(205, 101), 15 - 205 % 16);
  EXPECT_EQ(at(200, 96), 15 - 200 % 16);
  EXPECT_EQ(at(201, 105), 15 - 201 % 16);
  // Both bars cover these four pixels, and inverting twice gives the first colour back.
  for (const int x : {200, 201}) {
    for (const int y : {100, 101}) EXPECT_EQ(at(x, y), x % 16) << "centre " << x << ", " << y;
  }
  EXPECT_EQ(at(195, 100), 195 % 16);
  EXPECT_EQ(at(202, 102), 202 % 16);
}

TEST_F(CurveCursorTest, DrawnTwiceInOnePlaceLeavesTheScreenUnchanged) {
  drawAt(300, 200);
  drawAt(300, 200);
  EXPECT_EQ(g->page(0), before);
}

TEST_F(CurveCursorTest, ErasingUsesThePlaceOfTheLastDraw) {
  drawAt(300, 200);
  // Moving the place after the draw shows that erasing does not go by x and y; otherwise the
  // inverted pixels at 300, 200 would remain.
  session().curveCursor.x = 10;
  session().curveCursor.y = 10;
  eraseCurveCursor();
  EXPECT_FALSE(session().curveCursor.drawn);
  EXPECT_EQ(g->page(0), before);
  eraseCurveCursor();
  EXPECT_EQ(g->page(0), before) << "erasing a cross-hair that is not drawn does nothing";
}

}  // namespace
}  // namespace graph
