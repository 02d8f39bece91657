/*
 * Checks how a number becomes the text of an edit field: fixed decimals, a whole number for date
 * labels, or the exponent format. The outcome depends on the decimals, the label and the date flag
 * together, and the text is limited to 255 characters.
 */
#include "ui/edit_field_text.h"

#include <gtest/gtest.h>
#include "tests/support/print_case.h"

namespace ui {
namespace {

struct ValueCase {
  double value;
  int decimals;
  const char* label;
  bool dateRule;
  const char* text;
};

class FieldValueText : public ::testing::TestWithParam<ValueCase> {};

void PrintTo(const ValueCase& c, std::ostream* os) {
  test_support::printCase(c.value, os);
}

TEST_P(FieldValueText, FollowsTheGroupsRule) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(fieldValueText(c.value, c.decimals, 13, c.label, c.dateRule), c.text)
      << c.value << " under " << c.label;
}

// Zero decimals win over the date rule: "year" with -0.001 still gives an exponent. Otherwise a
// date label rounds to a whole number, 12.6 becoming 13.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldValueText,
    ::testing::Values(ValueCase{3.14159, 5, "Cv,mg/ml", true, "3.14159"},
                      ValueCase{1995, 2, "year", true, "1995"}, ValueCase{7, 3, "month", true, "7"},
                      ValueCase{12.6, 3, "day", true, "13"},
                      // initFieldGroup does not apply the date rule.
                      ValueCase{1995, 2, "year", false, "1995.00"},
                      // Labels are matched as written.
                      ValueCase{1995, 2, "Year", true, "1995.00"},
                      // Decimals 0 is the exponent format, with six decimals in 13.
                      ValueCase{1234.5678, 0, "M", true, "1.234568E+03"},
                      ValueCase{-0.001, 0, "year", true, "-1.000000E-03"},
                      ValueCase{0, 0, "N", true, "0.000000E+00"}));

TEST(FixedText, PadsButNeverCuts) {
  EXPECT_EQ(fixedText(2.5, 6, 2), "  2.50");
  // Six digits do not fit a width of 3 and come out whole.
  EXPECT_EQ(fixedText(123456.0, 3, 0), "123456");
  // The value rounds to zero and loses its minus sign, leaving four characters and one space.
  EXPECT_EQ(fixedText(-0.001, 5, 2), " 0.00");
}

TEST(FieldValueText, HoldsAtMost255Characters) {
  // Written out, 1e300 has 301 digits, a point and two decimals, 304 characters, so the text is
  // cut.
  EXPECT_EQ(fieldValueText(1e300, 2, 13, "M", true).size(), 255u);
}

}  // namespace
}  // namespace ui
