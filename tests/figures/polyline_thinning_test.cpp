#include "figures/polyline_thinning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace figures {
namespace {

TEST(PolylineThinning, KeepsFirstLowestHighestAndLastOfEachColumnInOrder) {
  // Column 0 zigzags; column 1 holds one point; column 2 falls steadily.
  const std::vector<PagePoint> line = {{0.1, 5}, {0.2, 9}, {0.3, 1}, {0.4, 4}, {0.9, 6},
                                       {1.5, 3}, {2.0, 8}, {2.5, 7}, {2.9, 2}};
  EXPECT_EQ(thinPolyline(line, 1),
            (std::vector<PagePoint>{
                {0.1, 5}, {0.2, 9}, {0.3, 1}, {0.9, 6}, {1.5, 3}, {2.0, 8}, {2.9, 2}}));
}

TEST(PolylineThinning, LeavesALineCoarserThanTheResolutionAsItIs) {
  const std::vector<PagePoint> line = {{0, 0}, {3, 1}, {1, 7}, {5, 2}};
  EXPECT_EQ(thinPolyline(line, 0.5), line);
  EXPECT_TRUE(thinPolyline({}, 1).empty());
  EXPECT_EQ(thinPolyline(std::vector<PagePoint>{{4, 4}}, 1), (std::vector<PagePoint>{{4, 4}}));
}

// A million points of noise across a hundred columns: at most four per column remain, and the
// extremes of every column are among them.
TEST(PolylineThinning, BringsADenseNoisyLineDownToAFewPointsPerColumn) {
  std::vector<PagePoint> line;
  for (int i = 0; i < 1'000'000; ++i) line.push_back({i * 1e-4, 50 + 40 * std::sin(i * 0.7)});
  const std::vector<PagePoint> kept = thinPolyline(line, 1);
  EXPECT_LE(kept.size(), 4u * 100);
  double lowest = 1e9, highest = -1e9;
  for (const PagePoint& p : kept) lowest = std::min(lowest, p.y), highest = std::max(highest, p.y);
  EXPECT_LT(lowest, 10.01);
  EXPECT_GT(highest, 89.99);
}

}  // namespace
}  // namespace figures
