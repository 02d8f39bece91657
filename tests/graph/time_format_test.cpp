/*
 * Checks the text of a time in a chosen unit and in clock form, each from a table of values. Plain
 * units divide the value; the clock form is built from the separate whole seconds.
 */
#include "graph/time_format.h"

#include <gtest/gtest.h>
#include "tests/support/print_case.h"

namespace graph {
namespace {

struct TimeCase {
  double value;
  double wholeSeconds;
  char unit;
  const char* text;
};

class FormatTime : public ::testing::TestWithParam<TimeCase> {};

// GoogleTest finds this by the type's namespace and uses it to show the parameter; without it the
// bytes of the struct would be printed.
void PrintTo(const TimeCase& c, std::ostream* os) {
  test_support::printCase(c.value, os);
}

TEST_P(FormatTime, WritesTheValueInTheChosenUnit) {
  const TimeCase& c = GetParam();
  EXPECT_EQ(formatTime(c.value, c.wholeSeconds, c.unit), c.text)
      << c.value << " in '" << c.unit << "'";
}

// Whole results drop the decimals: 600 / 60 is "10", but 90 / 60 is "1.50". Text is cut to eight
// characters, and an unknown unit gives an empty text. The 'a' case must use the whole seconds,
// since 3725.7 would round to 01:02:06.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTime,
    ::testing::Values(TimeCase{90, 90, 'm', "1.50"}, TimeCase{90, 90, 's', "90"},
                      TimeCase{600, 600, 'm', "10"}, TimeCase{12.25, 12, 's', "12.25"},
                      TimeCase{5400, 5400, 'h', "1.50"}, TimeCase{7200, 7200, 'h', "2"},
                      TimeCase{-30, -30, 'm', "-0.50"},
                      TimeCase{123456789, 123456789, 's', "12345678"},
                      TimeCase{3725.7, 3725, 'a', "01:02:05"}, TimeCase{90, 90, 'x', ""}));

struct ClockCase {
  double seconds;
  const char* text;
};

class FormatClock : public ::testing::TestWithParam<ClockCase> {};

void PrintTo(const ClockCase& c, std::ostream* os) {
  test_support::printCase(c.seconds, os);
}

TEST_P(FormatClock, WritesHoursMinutesAndSeconds) {
  EXPECT_EQ(formatClock(GetParam().seconds), GetParam().text) << GetParam().seconds;
}

// Rounding comes before the split, so 59.5 becomes 60 and carries into the minutes. The sign
// follows the rounded value: -0.3 becomes zero and shows none.
INSTANTIATE_TEST_SUITE_P(Cases, FormatClock,
                         ::testing::Values(ClockCase{3725, "01:02:05"}, ClockCase{59, "00:00:59"},
                                           ClockCase{0, "00:00:00"},
                                           // The hour part is cut from "100".
                                           ClockCase{360000, "10:00:00"},
                                           ClockCase{86399, "23:59:59"},
                                           // Seconds round half to even.
                                           ClockCase{58.5, "00:00:58"}, ClockCase{59.5, "00:01:00"},
                                           ClockCase{-65, "-00:01:05"},
                                           ClockCase{-0.3, "00:00:00"}));

}  // namespace
}  // namespace graph
