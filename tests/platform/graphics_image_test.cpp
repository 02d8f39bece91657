/*
 * Checks saving screen areas as images and putting them back by copy or XOR. An Image holds its
 * width, its height and one byte per pixel, row by row, and getImage and putImage take
 * viewport-relative coordinates. Several tests compare the whole page or the full set of lit
 * pixels, so a stray write outside the target area fails them too.
 */
#include <string>
#include <vector>

#include "tests/platform/graphics_fixture.h"

namespace platform {
namespace {

using GraphicsImageTest = GraphicsTest;

TEST_F(GraphicsImageTest, ImageSizeFollowsTheSixteenColourFormula) {
  struct Case {
    int x1, y1, x2, y2;
    std::size_t expected;
  };
  // The expected size is 6 bytes plus 4 planes of one bit per pixel, with each row rounded up to
  // whole bytes. Width 8 needs 1 byte, so 6 + 4 = 10; width 9 needs 2, so 6 + 8 = 14. From x 10 to
  // 191 there are 182 pixels, which take 23 bytes a row over 38 rows.
  for (const Case& c : std::vector<Case>{{0, 0, 0, 0, 10},
                                         {0, 0, 7, 0, 10},
                                         {0, 0, 8, 0, 14},
                                         {10, 20, 191, 57, 6 + 23 * 4 * 38},
                                         {0, 0, 639, 479, 6 + 80 * 4 * 480}})
    EXPECT_EQ(Graphics::imageSize(c.x1, c.y1, c.x2, c.y2), c.expected)
        << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
}

TEST_F(GraphicsImageTest, GetImageCopiesTheInclusiveRectangle) {
  g->putPixel(10, 20, kRed);
  g->putPixel(12, 21, kGreen);
  const Image image = g->getImage(10, 20, 12, 21);
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.at(0, 0), kRed);
  EXPECT_EQ(image.at(2, 1), kGreen);
  EXPECT_EQ(image.at(1, 0), kBlack);
}

TEST_F(GraphicsImageTest, GetImageReadsZeroOffTheScreen) {
  g->setFillStyle(FillPattern::kSolid, kWhite);
  // With the whole screen white, a zero in the image can only come from a position off the screen.
  g->bar(0, 0, 639, 479);
  const Image image = g->getImage(637, 477, 641, 481);
  ASSERT_EQ(image.width, 5);
  // Index 2 is screen position 637 + 2 = 639 across and 477 + 2 = 479 down, the last pixel. Index
  // 3 is one past the edge.
  EXPECT_EQ(image.at(2, 2), kWhite);
  EXPECT_EQ(image.at(3, 2), kBlack);
  EXPECT_EQ(image.at(2, 3), kBlack);
  const Image left = g->getImage(-2, 0, 0, 0);
  EXPECT_EQ(left.pixels, (std::vector<std::uint8_t>{0, 0, kWhite}));
}

TEST_F(GraphicsImageTest, PutImageCopiesAndXorTwiceRestores) {
  g->setFillStyle(FillPattern::kSolid, kCyan);
  g->bar(0, 0, 40, 40);
  g->putPixel(20, 20, kYellow);
  const Page before = g->page(0);
  // The fourth pixel is 0, which shows the difference between the operations: XOR leaves yellow at
  // (20, 20), while a copy turns it black.
  const Image brush{2, 2, {kLightBlue, kLightBlue, kLightBlue, 0}};
  g->putImage(19, 19, brush, PutOperation::kXor);
  EXPECT_EQ(at(19, 19), kCyan ^ kLightBlue);
  EXPECT_EQ(at(20, 20), kYellow) << "XOR with 0 keeps the pixel";
  g->putImage(19, 19, brush, PutOperation::kXor);
  EXPECT_EQ(g->page(0), before);

  g->putImage(19, 19, brush, PutOperation::kCopy);
  EXPECT_EQ(at(19, 19), kLightBlue);
  EXPECT_EQ(at(20, 20), kBlack) << "a copy puts black too";
}

TEST_F(GraphicsImageTest, PutImageIsCutAtTheScreenEdges) {
  const Image square{3, 3, std::vector<std::uint8_t>(9, kWhite)};
  g->putImage(638, 478, square, PutOperation::kCopy);
  g->putImage(-2, -2, square, PutOperation::kCopy);
  // The first square covers 638 to 640 and 478 to 480, so 2 x 2 pixels remain. The second covers
  // -2 to 0, so only its last pixel shows.
  EXPECT_EQ(lit(), (Pixels{{638, 478}, {639, 478}, {638, 479}, {639, 479}, {0, 0}}));
}

TEST_F(GraphicsImageTest, ImagesAreRelativeToTheViewportAndClippedByIt) {
  const Image square{3, 3, std::vector<std::uint8_t>(9, kWhite)};
  g->setViewPort(100, 100, 150, 150, true);
  // 100 + 49 puts the square at 149 to 151. The viewport ends at 150, which cuts off its last row
  // and column.
  g->putImage(49, 49, square, PutOperation::kCopy);
  EXPECT_EQ(litBox(), (Box{149, 149, 150, 150}));
  EXPECT_EQ(g->getImage(49, 49, 51, 51).at(0, 0), kWhite) << "getImage reads past the viewport";

  // Starting over clears the first square and resets the viewport, so the unclipped case is
  // measured alone.
  g->initGraph();
  g->setViewPort(100, 100, 150, 150, false);
  g->putImage(49, 49, square, PutOperation::kCopy);
  EXPECT_EQ(litBox(), (Box{149, 149, 151, 151}));
}

TEST_F(GraphicsImageTest, GetAndPutRoundTripRestoresASavedArea) {
  g->setColor(kRed);
  g->line(0, 0, 30, 17);
  const Image saved = g->getImage(5, 5, 25, 15);
  const Page before = g->page(0);
  g->setFillStyle(FillPattern::kSolid, kBlue);
  g->bar(5, 5, 25, 15);
  // This must be a copy: XOR would mix the saved pixels with the blue bar. Comparing whole pages
  // also shows that nothing changed around the area.
  g->putImage(5, 5, saved, PutOperation::kCopy);
  EXPECT_EQ(g->page(0), before);
}

TEST_F(GraphicsImageTest, MalformedImageIsIgnored) {
  // A 4 x 4 image needs 16 pixels and this one has 3, so drawing by its stated size would read
  // past the end of the vector.
  g->putImage(0, 0, Image{4, 4, std::vector<std::uint8_t>(3, kWhite)}, PutOperation::kCopy);
  g->putImage(0, 0, Image{}, PutOperation::kCopy);
  EXPECT_TRUE(lit().empty());
}

}  // namespace
}  // namespace platform
