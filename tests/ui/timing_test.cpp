/*
 * Checks delays, the tick counter and the speaker on a scripted clock, so that elapsed time is
 * repeatable. Delays are measured in whole ticks of about 55 ms, which is why the tests choose
 * where between two tick edges the clock starts.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "tests/support/script_machine.h"
#include "ui/input.h"

namespace ui {
namespace {

using test_support::installScript;

std::uint64_t nowMs() {
  return platform::machine().backend().milliseconds();
}

// Starts the clock a few milliseconds after a tick edge.
std::uint64_t justAfterEdge(std::uint64_t around) {
  std::uint64_t ms = around;
  // Stepping on to the first millisecond of the next tick and adding 3 leaves nearly a whole tick
  // ahead.
  const auto tick = platform::Clock::ticksAt(ms);
  while (platform::Clock::ticksAt(ms) == tick) ++ms;
  return ms + 3;
}

struct DelayCase {
  std::int32_t ms;
  std::uint32_t ticksPassed;  // the counter ends at start + ticksPassed
};

void PrintTo(const DelayCase& c, std::ostream* os) {
  *os << c.ms << " ms";
}

class DelayTicks : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayTicks, EndsWhenTheCounterPassesStartPlusRoundedTicks) {
  installScript("wait 100000", justAfterEdge(test_support::kTenOClock));
  const auto start = ticksNow();
  delayMs(GetParam().ms);
  EXPECT_EQ(ticksNow(), start + GetParam().ticksPassed);
}

// The counts fit ms / 50 rounded to the nearest whole number, ties to even, plus one for passing
// that count: 125 gives 2.5, then 2, then 3, while 175 gives 3.5, then 4, then 5. Even -5 waits
// for one edge.
INSTANTIATE_TEST_SUITE_P(Delays, DelayTicks,
                         ::testing::Values(DelayCase{20, 1}, DelayCase{-5, 1}, DelayCase{1, 1},
                                           DelayCase{100, 3}, DelayCase{200, 5}, DelayCase{125, 3},
                                           DelayCase{175, 5}));

// Starting 3 ms after an edge, the next one is about 52 ms away, so a request for 20 ms takes that
// long.
TEST(DelayMs, TwentyMillisecondsEndsAtTheNextTickEdge) {
  installScript("wait 100000", justAfterEdge(test_support::kTenOClock));
  const auto before = nowMs();
  delayMs(20);
  EXPECT_GT(nowMs() - before, 45u);
  EXPECT_LT(nowMs() - before, 56u);
}

// The counter drops to 0 after 30 ms. The delay must end there, since waiting for start plus 20
// ticks would take almost another day.
TEST(DelayMs, EndsWhenTheCounterIsResetAtMidnight) {
  const std::uint64_t lastSecond = 24ull * 3600 * 1000 - 30;
  installScript("wait 100000", lastSecond);
  const auto before = nowMs();
  delayMs(1000);
  EXPECT_LT(nowMs() - before, 100u);
  EXPECT_LT(ticksNow(), 5u);
}

TEST(Clock, CountsAboutEighteenTicksASecondFromMidnight) {
  EXPECT_EQ(platform::Clock::ticksAt(0), 0u);
  EXPECT_EQ(platform::Clock::ticksAt(1000), 18u);
  EXPECT_EQ(platform::Clock::ticksAt(3600 * 1000), 65543u);
  EXPECT_EQ(platform::Clock::ticksAt(24ull * 3600 * 1000), 0u);
}

TEST(Speaker, TwoHundredHertzUsesDivisor5950AndBeepIsLogged) {
  auto& script = installScript("wait 100000");
  soundOn(200);
  // 5950 × 200 = 1,190,000, a round figure near the PC timer's input clock of about 1,193,182 Hz.
  EXPECT_EQ(platform::machine().speaker.divisor(), 5950);
  EXPECT_TRUE(platform::machine().speaker.sounding());
  soundOff();
  EXPECT_FALSE(platform::machine().speaker.sounding());
  beep(650, 20);
  ASSERT_EQ(script.tones().size(), 2u);
  // Entry 0 comes from the soundOn and soundOff pair above.
  EXPECT_EQ(script.tones()[1].first, 650);
  EXPECT_GT(script.tones()[1].second, 0);
}

}  // namespace
}  // namespace ui
