// The spin field's stepping and clamping rules, and its geometry.
#include "parameters/spin_field.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace parameters {
namespace {

// The expected results below rest on these arguments: position (100, 50), texts 7 characters wide
// with 2 decimals, a largest value of 9999, a smallest of 0.05 and a step of 1.
SpinField field(double value) {
  return SpinField(100, 50, 7, 2, "", value, 9999, 0.05, 1);
}

struct StepCase {
  std::string name;
  double start;
  bool up;
  std::string text;
};

std::ostream& operator<<(std::ostream& out, const StepCase& c) {
  return out << c.start << (c.up ? " up" : " down");
}

class SpinStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(SpinStep, StopsAtTheBound) {
  SpinField f = field(GetParam().start);
  if (GetParam().up) {
    f.raise();
  } else {
    f.lower();
  }
  EXPECT_EQ(f.valueText, GetParam().text);
}

// A step that would pass its bound ends on it: 9998.5 + 1 gives 9999, and 0.5 - 1 gives 0.05.
// Going down checks only the lower bound, so 20000 becomes 19999, still above the maximum and one
// character wider than the field.
INSTANTIATE_TEST_SUITE_P(Steps, SpinStep,
                         ::testing::Values(StepCase{"UpBelowTheTop", 9998.5, true, "9999.00"},
                                           StepCase{"UpInside", 5, true, "   6.00"},
                                           StepCase{"UpFromExactlyOneBelow", 9998, true, "9999.00"},
                                           StepCase{"DownNearTheBottom", 0.5, false, "   0.05"},
                                           StepCase{"DownInside", 5, false, "   4.00"},
                                           StepCase{"DownFromOutsideTheTop", 20000, false,
                                                    "19999.00"}),
                         [](const auto& info) { return info.param.name; });

TEST(SpinField, ClampingRaisesATypedZeroToTheMinimumAndLowersTooMuchToTheMaximum) {
  SpinField f = field(0);
  EXPECT_EQ(f.value, 0) << "a typed value stays as typed until the box is shown";
  f.clamp();
  EXPECT_EQ(f.value, 0.05);
  EXPECT_EQ(f.valueText, "   0.05");
  // The value is set directly here, as typing would leave it, and clamp has to bring the text into
  // line with the limited value.
  f.value = 12345;
  f.clamp();
  EXPECT_EQ(f.valueText, "9999.00");
}

// The value area takes 7 characters of 8 pixels, 56 in all, and the arrows start 6 pixels after
// it. They stand 10 rows apart, and the width of 68 is the 56 plus 12 for the arrows.
TEST(SpinField, ArrowsStandRightOfTheValueArea) {
  const SpinField f = field(1);
  EXPECT_EQ(f.arrowX, 100 + 56 + 6);
  EXPECT_EQ(f.upArrowY, 49);
  EXPECT_EQ(f.downArrowY, 59);
  EXPECT_EQ(f.width, 68);
  EXPECT_EQ(f.height, 15);
}

}  // namespace
}  // namespace parameters
