/*
 * Checks floodFill, which spreads from a seed point until it meets the given border colour or the
 * edge of the drawing area. The tests draw an outline in the drawing colour, choose a separate
 * fill style, fill, and then probe pixels on both sides of the outline. The fixture gives each
 * test a new machine with a cleared screen, so unpainted pixels read as black.
 */
#include "tests/platform/graphics_fixture.h"

namespace platform {
namespace {

using GraphicsFillTest = GraphicsTest;

TEST_F(GraphicsFillTest, FillsTheInsideOfAClosedOutlineOnly) {
  g->setColor(kRed);
  g->rectangle(10, 10, 30, 20);
  g->setFillStyle(FillPattern::kSolid, kBlue);
  g->floodFill(15, 15, kRed);
  EXPECT_EQ(at(11, 11), kBlue);
  EXPECT_EQ(at(29, 19), kBlue);
  EXPECT_EQ(at(10, 10), kRed) << "the border stays";
  EXPECT_EQ(at(9, 15), kBlack) << "nothing leaks outside";
  EXPECT_EQ(at(31, 15), kBlack);
}

TEST_F(GraphicsFillTest, FillingOutsideARingLeavesItsHoleAlone) {
  g->setColor(kRed);
  g->rectangle(10, 10, 30, 30);
  g->rectangle(15, 15, 25, 25);
  g->setFillStyle(FillPattern::kSolid, kGreen);
  g->floodFill(12, 12, kRed);
  // This corner and the next lie on different sides of the hole, so the fill must turn around it
  // to reach both.
  EXPECT_EQ(at(12, 28), kGreen);
  EXPECT_EQ(at(28, 12), kGreen);
  EXPECT_EQ(at(20, 20), kBlack) << "the hole is not reached";
  EXPECT_EQ(at(5, 5), kBlack);
}

TEST_F(GraphicsFillTest, StopsOnlyAtTheBorderColour) {
  g->setColor(kRed);
  g->rectangle(10, 10, 30, 30);
  g->setColor(kYellow);
  g->line(20, 11, 20, 29);  // another colour inside is filled over
  g->setFillStyle(FillPattern::kSolid, kCyan);
  g->floodFill(12, 12, kRed);
  EXPECT_EQ(at(20, 20), kCyan);
  // This point lies beyond the yellow line, which runs the full inner height, so it is reached
  // only by passing through that line.
  EXPECT_EQ(at(25, 20), kCyan);
}

TEST_F(GraphicsFillTest, EndsWhenTheFillColourIsAlreadyInside) {
  g->setFillStyle(FillPattern::kSolid, kBlue);
  g->bar(10, 10, 30, 30);
  g->setColor(kRed);
  g->rectangle(10, 10, 30, 30);
  // The inside already has the fill colour, so the look of a pixel cannot tell whether the fill
  // has been there. A fill that relied on it could go round without end.
  g->floodFill(20, 20, kRed);
  EXPECT_EQ(at(20, 20), kBlue);
  EXPECT_EQ(at(5, 5), kBlack);
}

TEST_F(GraphicsFillTest, DiagonalGapsDoNotLetTheFillThrough) {
  g->setColor(kRed);
  g->line(10, 10, 20, 20);  // a staircase: only corners touch
  g->line(10, 10, 10, 20);
  g->line(10, 20, 20, 20);
  g->setFillStyle(FillPattern::kSolid, kGreen);
  // The fill may step sideways, up and down but not diagonally. A diagonal step from (14, 15)
  // inside to (15, 14) outside would slip between the line's pixels (14, 14) and (15, 15).
  g->floodFill(12, 18, kRed);
  EXPECT_EQ(at(12, 18), kGreen);
  EXPECT_EQ(at(15, 12), kBlack);
}

TEST_F(GraphicsFillTest, SeedOnTheBorderColourFillsNothing) {
  g->setColor(kRed);
  g->rectangle(10, 10, 30, 30);
  g->setFillStyle(FillPattern::kSolid, kGreen);
  // The seed (10, 20) is on the left edge itself, and the fill does not spread from there to the
  // inside.
  g->floodFill(10, 20, kRed);
  EXPECT_EQ(at(20, 20), kBlack);
}

TEST_F(GraphicsFillTest, IsRelativeToAndCutByAClippingViewport) {
  g->setViewPort(100, 100, 149, 149, true);
  g->setFillStyle(FillPattern::kSolid, kGreen);
  // The seed is relative to the viewport, so this one is screen pixel (110, 110).
  g->floodFill(10, 10, kRed);  // no border at all: the viewport bounds the fill
  EXPECT_EQ(litBox(), (Box{100, 100, 149, 149}));
  EXPECT_EQ(at(100, 100), kGreen);
}

TEST_F(GraphicsFillTest, EmptyPatternFillsWithBlack) {
  g->setFillStyle(FillPattern::kSolid, kWhite);
  g->bar(0, 0, 20, 20);
  g->setColor(kRed);
  g->rectangle(5, 5, 15, 15);
  // The empty pattern paints black over the white inside and does not use the green passed with
  // it.
  g->setFillStyle(FillPattern::kEmpty, kGreen);
  g->floodFill(10, 10, kRed);
  EXPECT_EQ(at(10, 10), kBlack);
  EXPECT_EQ(at(2, 2), kWhite);
}

}  // namespace
}  // namespace platform
