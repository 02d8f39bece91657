// Reading a typed "Start time": up to three parts, stopping at the first invalid one.
#include "parameters/parse_clock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace parameters {
namespace {

// The expected value is in seconds since midnight. Zero stands both for midnight and for a text
// whose first part is already invalid, so the result alone doesn't tell them apart.
struct ClockCase {
  std::string name;
  std::string text;
  std::int32_t seconds;
};

// The quotes make the empty text and blanks visible in the test's output.
std::ostream& operator<<(std::ostream& out, const ClockCase& c) {
  return out << '"' << c.text << '"';
}

class ParseClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ParseClock, GivesTheSecondsOfTheValidLeadingParts) {
  EXPECT_EQ(parseClock(GetParam().text), GetParam().seconds);
}

// Parts read before the invalid one still count: 12:75:00 keeps 12 * 3600 = 43200, and 01:02:60
// keeps 3600 + 120 = 3720. After an invalid part nothing more is read, so the 30 of 10:xx:30 is
// lost. Single digits work too: 7:5:3 is 25200 + 300 + 3 = 25503.
INSTANTIATE_TEST_SUITE_P(Texts, ParseClock,
                         ::testing::Values(ClockCase{"Full", "12:05:30", 43530},
                                           ClockCase{"SingleDigits", "7:5:3", 25503},
                                           ClockCase{"HoursOutOfRange", "25:00:00", 0},
                                           ClockCase{"MinutesOutOfRange", "12:75:00", 43200},
                                           ClockCase{"SecondsOutOfRange", "01:02:60", 3720},
                                           ClockCase{"Empty", "", 0},
                                           ClockCase{"HoursOnly", "3", 10800},
                                           ClockCase{"OtherSeparators", "1.2,3", 3723},
                                           ClockCase{"BlankEndsAPart", "1 2 3", 3723},
                                           ClockCase{"LettersStop", "10:xx:30", 36000},
                                           ClockCase{"MinusIsNoNumber", "-1:00:00", 0},
                                           ClockCase{"Midnight", "00:00:00", 0},
                                           ClockCase{"LastSecondOfTheDay", "23:59:59", 86399}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace parameters
