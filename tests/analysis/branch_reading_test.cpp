#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/branch_reading.h"

namespace analysis {
namespace {

using curve::PointValues;

std::vector<PointValues> branch(const std::vector<std::pair<float, float>>& areaPressure) {
  std::vector<PointValues> points;
  for (const auto& [a, p] : areaPressure) points.push_back({a, p, a * 2, a * 3, 20});
  return points;
}

// A branch whose Π goes up, back down and up again: 10 → 20, back to 14, then on to 30.
const std::vector<PointValues> kNoisy = branch({{50, 10}, {45, 20}, {40, 14}, {35, 22}, {30, 30}});

TEST(BranchReading, ReadsAPressureAtItsLastCrossing) {
  struct Case {
    double pressure;
    std::optional<double> area;
  };
  for (const Case c : {Case{12, 49},     // crossed once, on the first segment
                       Case{16, 38.75},  // crossed three times: the last, 40 → 35
                       Case{20, 36.25}, Case{30, 30}, Case{10, 50}, Case{9.9, std::nullopt},
                       Case{30.1, std::nullopt}}) {
    const std::optional<double> area = areaAtPressure(kNoisy, c.pressure);
    ASSERT_EQ(area.has_value(), c.area.has_value()) << c.pressure;
    if (area) {
      EXPECT_NEAR(*area, *c.area, 1e-12) << c.pressure;
    }
  }
  const std::optional<PointValues> point = pointAtPressure(kNoisy, 16);
  ASSERT_TRUE(point);
  EXPECT_FLOAT_EQ(point->time, 38.75f * 2);
  EXPECT_FLOAT_EQ(point->troughArea, 38.75f * 3);
  // A stretch of constant Π is read at its smaller area.
  EXPECT_EQ(areaAtPressure(branch({{50, 0}, {40, 5}, {38, 5}, {30, 9}}), 5), 38);
}

// The integral is that of the reading itself, summed here in fine steps.
TEST(BranchReading, IntegratesTheReadingExactly) {
  for (const auto& [low, high] : {std::pair{10.0, 30.0}, {12.5, 21.0}, {15.0, 16.0}, {0.0, 40.0}}) {
    double sum = 0;
    constexpr int kSteps = 200000;
    const double from = std::max(low, 10.0), to = std::min(high, 30.0);
    const double h = (to - from) / kSteps;
    for (int i = 0; i < kSteps; ++i) sum += h * *areaAtPressure(kNoisy, from + (i + 0.5) * h);
    EXPECT_NEAR(areaPressureIntegral(kNoisy, low, high), sum, 1e-3) << low << " " << high;
  }
  EXPECT_EQ(areaPressureIntegral(kNoisy, 20, 20), 0);
  // A monotonic branch gives the trapezoids.
  const auto straight = branch({{50, 0}, {40, 10}, {30, 30}});
  EXPECT_DOUBLE_EQ(areaPressureIntegral(straight, 0, 30), 10 * 45.0 + 20 * 35.0);
}

}  // namespace
}  // namespace analysis
