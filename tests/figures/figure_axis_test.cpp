// The figures' axes: where a fitted axis starts, the limits a user gives, and the tick values.
#include "figures/figure_axis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace figures {
namespace {

struct StartCase {
  std::string name;
  double low;
  double high;
  AxisStart start;
  float minimum;
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

class AxisStartRule : public testing::TestWithParam<StartCase> {};

TEST_P(AxisStartRule, BeginsWhereTheDataCallForIt) {
  const StartCase& c = GetParam();
  const curve::AxisFit fit = fitAxis(c.low, c.high, 8, c.start);
  EXPECT_EQ(fit.minimum, c.minimum);
  EXPECT_GE(fit.maximum, c.high);
  EXPECT_LE(fit.minimum, c.low > 0 || c.minimum < 0 ? c.low : 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AxisStartRule,
    testing::Values(
        // A trace of noise below zero (−0.01 of a 45 mN/m span) does not pull the axis to −10.
        StartCase{"noise_below_zero", -0.01, 45, AxisStart::fromZero, 0},
        // 18 Å² is within a quarter of the span above 0: the axis starts at 0, not at 10.
        StartCase{"low_start_near_zero", 18, 100, AxisStart::fromZero, 0},
        StartCase{"zero_a_quarter_below", 25, 125, AxisStart::fromZero, 0},
        // Too far above zero: the lowest value rounded down to a tick.
        StartCase{"far_above_zero", 40, 100, AxisStart::fromZero, 40},
        StartCase{"just_past_a_quarter", 26, 126, AxisStart::fromZero, 20},
        // A real negative pressure (below −2 % of the span) extends the axis.
        StartCase{"real_negative", -5, 45, AxisStart::fromZero, -10},
        StartCase{"just_below_two_percent", -1.2, 50, AxisStart::fromZero, -10},
        // Time keeps its negative part and does not go to 0.
        StartCase{"time_negative", -120, 600, AxisStart::fromData, -200},
        StartCase{"time_late_start", 300, 900, AxisStart::fromData, 300},
        StartCase{"one_positive_value", 5, 5, AxisStart::fromZero, 0}),
    [](const auto& info) { return info.param.name; });

TEST(LimitedAxis, RunsExactlyBetweenTheLimitsWithTicksOnTheStep) {
  const curve::AxisFit axis = limitedAxis(17.5, 62, 8);
  EXPECT_EQ(axis.minimum, 17.5f);
  EXPECT_EQ(axis.maximum, 62.0f);
  EXPECT_EQ(axis.step, 10.0f);
  EXPECT_EQ(axisTicks(axis), (std::vector<double>{20, 30, 40, 50, 60}));

  const curve::AxisFit small = limitedAxis(-0.25, 0.25, 5);
  const std::vector<double> ticks = axisTicks(small);
  ASSERT_EQ(ticks.size(), 5u);
  EXPECT_NEAR(ticks.front(), -0.2, 1e-6);
  EXPECT_EQ(tickLabel(ticks.front(), small.step), "−0.2");
  EXPECT_EQ(tickLabel(ticks[2], small.step), "0.0");
}

TEST(AxisTicks, LabelsCarryTheStepsDecimalsAndNoSignedZero) {
  EXPECT_EQ(tickLabel(-0.0, 0.5), "0.0");
  EXPECT_EQ(tickLabel(-1e-9, 1), "0");
  EXPECT_EQ(tickLabel(2.5, 0.05), "2.50");
  EXPECT_EQ(tickLabel(-10, 10), "−10");
}

}  // namespace
}  // namespace figures
