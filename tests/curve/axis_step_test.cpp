/*
 * Pins down how round axis limits and a step are chosen from a data range and the number of ticks
 * that fit. chooseStep works on plain numbers, fitXRange and fitYRange work from a plot size in
 * pixels and step time in its unit while keeping seconds, and tickValues turns a fit into the
 * positions along the axis. The limits carry the rounding of single precision sums, so some
 * expected values are slightly off the round number on purpose.
 */
#include "curve/axis_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include "tests/support/print_case.h"

namespace curve {

// Stands in the namespace of AxisFit, so that argument-dependent lookup lets gtest print a fit
// when a comparison fails.
std::ostream& operator<<(std::ostream& out, const AxisFit& fit) {
  return out << "{" << fit.minimum << " … " << fit.maximum << " step " << fit.step << "}";
}

namespace {

constexpr double kXTicks = 11.7;    // 585 / 50
constexpr double kYTicks = 11.425;  // 457 / 40
// The fit functions get these pixel sizes and work out the tick count themselves; chooseStep is
// handed the count.
constexpr int kPlotWidth = 585;
constexpr int kPlotHeight = 457;

// maximum comes before minimum, in the argument order of chooseStep, while the braces of an
// AxisFit begin with the minimum.
struct StepCase {
  const char* name;
  float maximum, minimum;
  double maxTicks;
  AxisFit expected;
};

class ChooseStep : public ::testing::TestWithParam<StepCase> {};

// gtest finds this by argument-dependent lookup and shows a failing case by its name.
void PrintTo(const StepCase& c, std::ostream* os) {
  test_support::printCase(c.name, os);
}

TEST_P(ChooseStep, GivesRoundLimitsAndStep) {
  const StepCase& c = GetParam();
  EXPECT_EQ(chooseStep(c.maximum, c.minimum, c.maxTicks), c.expected);
}

// Two cases worth tracing: 23 / 2 = 11.5 rounds to the even 12, over 11.7, so the step becomes 5
// and the upper limit 25. 1e7 / 100000 = 100 steps are far too many, yet the largest step is taken
// because no larger one is left. The lambda makes the case name part of the test name, so names
// must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseStep,
    ::testing::Values(StepCase{"TenStepsOfTen", 100, 0, kXTicks, {0, 100, 10}},
                      // The small-step fallback of 1 has no count test, so 13 ticks are allowed.
                      StepCase{"NegativeMinimumWithUnitStep", 7.2f, -3.5f, kYTicks, {-4, 8, 1}},
                      // 0.02 added up as a Single falls just short of 0.1 and of 0.3, so the limits
                      // are the sums below 0.1 and the one after 0.3.
                      StepCase{"HundredthsCarryTheSumsRounding",
                               0.3f,
                               0.1f,
                               kXTicks,
                               {0x1.999998p-4f, 0x1.47ae14p-2f, 0.02f}},
                      // round(0.232 / 0.02) = 12 exceeds 11.7, so the next candidate is taken.
                      StepCase{"FailedCountFallsThrough", 0.232f, 0, kXTicks, {0, 0.25f, 0.05f}},
                      // 21 / 2 = 10.5 rounds to the even 10, which fits 10.7 ticks.
                      StepCase{"CountRoundsHalvesToEven", 21, 0, 10.7, {0, 22, 2}},
                      StepCase{"RangeTwentyThreeTakesFive", 23, 0, kXTicks, {0, 25, 5}},
                      StepCase{"HundredsOverAThousand", 1000, 0, kXTicks, {0, 1000, 100}},
                      StepCase{
                          "ReversedArgumentsUseTheSizeOfTheRange", 0, 100, kXTicks, {100, 100, 10}},
                      StepCase{"NegativeRangeOfFifties", -20, -530, kXTicks, {-550, 0, 50}},
                      StepCase{"HugeRangeTakesTheLargestStep", 1e7f, 0, kXTicks, {0, 1e7f, 100000}},
                      StepCase{"OnlyZeroGivesAnEmptyRange", 0, 0, kXTicks, {0, 0, 0.01f}},
                      StepCase{"LowerLimitOnAMultipleStaysThere", 130, 30, kXTicks, {30, 130, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// Far from 0 a small step no longer moves a Single: the limits must still come out, at or
// around the data.
TEST(ChooseStep, EndsWhenTheStepIsLostInTheSingle) {
  // Near 1e7 neighbouring floats lie 1 apart: 1e7f + 1 is exact, but adding 0.1 gives the same
  // number back, so a loop that only adds steps would never arrive.
  const AxisFit fit = chooseStep(1e7f + 1, 1e7f, kXTicks);
  EXPECT_FLOAT_EQ(fit.step, 0.1f);
  EXPECT_LE(fit.minimum, 1e7f);
  EXPECT_GE(fit.maximum, 1e7f + 1);
  EXPECT_LE(fit.maximum - fit.minimum, 4);
}

TEST(ChooseStep, EndsOnValuesBeyondAnyTickCount) {
  // 3e38 is close to the largest float. It holds 3e33 steps of 100000, a count that fits no
  // integer type and could not be walked step by step.
  const AxisFit huge = chooseStep(3e38f, 0, kXTicks);
  EXPECT_EQ(huge.step, 100000);
  EXPECT_GE(huge.maximum, 3e38f);
  const AxisFit infinite = chooseStep(INFINITY, 0, kXTicks);
  EXPECT_EQ(infinite.minimum, 0);
  EXPECT_EQ(infinite.maximum, INFINITY);
}

// One range is fitted both across and up, and the results may differ: 575 / 50 = 11.5 steps are
// within the 11.7 ticks across but over the 11.425 up, so x steps by 50 and y by 100.
struct FitCase {
  const char* name;
  QuantityCode quantity;
  char timeUnit;
  float maximum, minimum;
  AxisFit x, y;
};

class FitRange : public ::testing::TestWithParam<FitCase> {};

void PrintTo(const FitCase& c, std::ostream* os) {
  test_support::printCase(c.name, os);
}

TEST_P(FitRange, StepsTimeInItsUnitAndKeepsSeconds) {
  const FitCase& c = GetParam();
  const auto x = fitXRange(c.maximum, c.minimum, c.quantity, c.timeUnit, kPlotWidth);
  const auto y = fitYRange(c.maximum, c.minimum, c.quantity, c.timeUnit, kPlotHeight);
  // The fits are optional values, so both must be present before they are dereferenced.
  ASSERT_TRUE(x && y);
  EXPECT_EQ(*x, c.x);
  EXPECT_EQ(*y, c.y);
}

// In the clock case 100 / 10 = 10 steps are too many for 7.8 ticks, so x steps by 20, while 10
// still fits the 11.425 up. In the hours case 720 s is the step of 0.2 h.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitRange,
    ::testing::Values(
        FitCase{
            "AreaIgnoresTheTimeUnit", QuantityCode::area, 'm', 575, 0, {0, 600, 50}, {0, 600, 100}},
        FitCase{"Seconds", QuantityCode::time, 's', 575, 0, {0, 600, 50}, {0, 600, 100}},
        // 0–10 minutes in steps of 1 minute.
        FitCase{"Minutes", QuantityCode::time, 'm', 600, 0, {0, 600, 60}, {0, 600, 60}},
        // Ten additions of 0.2 h make 2.00000024 h.
        FitCase{
            "Hours", QuantityCode::time, 'h', 7200, 0, {0, 7200.001f, 720}, {0, 7200.001f, 720}},
        // Clock labels are wider: 7.8 ticks across, but still 11.425 up.
        FitCase{"ClockAcross", QuantityCode::time, 'a', 100, 0, {0, 100, 20}, {0, 100, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// The unit letter matters for time alone: a trough area with the same letter still gets its fit.
TEST(FitRange, TimeWithAnUnknownUnitIsLeftAlone) {
  EXPECT_FALSE(fitXRange(600, 0, QuantityCode::time, 'x', kPlotWidth));
  EXPECT_FALSE(fitYRange(600, 0, QuantityCode::time, 'x', kPlotHeight));
  EXPECT_TRUE(fitXRange(600, 0, QuantityCode::troughArea, 'x', kPlotWidth));
}

// Both limits count as ticks, so 0 to 100 by 10 gives 11 values and -4 to 8 by 1 gives 13.
TEST(TickValues, RunFromTheLowerToTheUpperLimit) {
  const auto decades = tickValues(chooseStep(100, 0, kXTicks));
  ASSERT_EQ(decades.size(), 11u) << "labels 0 … 90, the line at 100 without one";
  EXPECT_EQ(decades.front(), 0);
  EXPECT_EQ(decades[9], 90);
  EXPECT_EQ(decades.back(), 100);

  const auto units = tickValues(chooseStep(7.2f, -3.5f, kYTicks));
  ASSERT_EQ(units.size(), 13u);
  EXPECT_EQ(units.front(), -4);
  EXPECT_EQ(units.back(), 8);
}

// Too many ticks give an empty list, not a shortened one. A range whose limits coincide still has
// one tick.
TEST(TickValues, AreLeftOutWhenThereWouldBeTooMany) {
  EXPECT_TRUE(tickValues({0, INFINITY, 100000}).empty());
  EXPECT_TRUE(tickValues({0, 1e9f, 1}).empty());
  EXPECT_EQ(tickValues({0, 0, 0.01f}).size(), 1u);
}

}  // namespace
}  // namespace curve
