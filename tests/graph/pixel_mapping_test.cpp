#include "graph/pixel_mapping.h"
#include "tests/graph/graph_fixture.h"

namespace {

class PixelMapping : public graph_test::GraphTest {};

TEST_F(PixelMapping, ValuesMapToTheNearestPixelWithTiesToEven) {
  const struct {
    float value, width, minimum;
    int pixels, x, y;
  } cases[] = {
      {0, 100, 0, 585, 50, 461},    {100, 100, 0, 585, 635, -124},
      {50, 100, 0, 585, 342, 169},  // 292.5 rounds to 292
      {0.5f, 4, 0, 4, 50, 461},     // 0.5 rounds to 0
      {1.5f, 4, 0, 4, 52, 459},     // 1.5 rounds to 2
      {-10, 20, -10, 457, 50, 461}, {7.5f, 10, 2.5f, 10, 55, 456},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(graph::toPixelX(c.value, c.width, c.minimum, c.pixels), c.x) << c.value;
    EXPECT_EQ(graph::plotPoint.x, c.x);
    EXPECT_EQ(graph::toPixelY(c.value, c.width, c.minimum, c.pixels), c.y) << c.value;
    EXPECT_EQ(graph::plotPoint.y, c.y);
  }
}

TEST_F(PixelMapping, ViewportRelativeMapsTheMinimumToTheViewportCorner) {
  graph::viewportRelative = true;
  EXPECT_EQ(graph::toPixelX(3, 10, 3, graph::plotWidth), 0);
  EXPECT_EQ(graph::toPixelY(3, 10, 3, graph::plotHeight), graph::kMaxY - 22);
  EXPECT_EQ(graph::toPixelY(13, 10, 3, graph::plotHeight), 0);
}

TEST_F(PixelMapping, DegenerateRangesAndHugeValuesStayOnDefinedPixels) {
  EXPECT_EQ(graph::toPixelX(5, 0, 5, 585), 50);
  EXPECT_EQ(graph::toPixelY(5, 0, 5, 457), graph::kMaxY - 18);
  EXPECT_EQ(graph::toPixelX(1e30f, 1, 0, 585), 32767);
  EXPECT_EQ(graph::toPixelY(1e30f, 1, 0, 457), -32768);
}

}  // namespace
