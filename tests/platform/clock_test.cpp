#include <gtest/gtest.h>

#include <random>

#include "platform/clock.h"

namespace platform {
namespace {

// The tick count changes exactly at nextTickAt and not before, over whole days and across
// midnight.
TEST(ClockTest, NextTickAtIsTheFirstMillisecondOfAnotherTickCount) {
  constexpr std::uint64_t kDay = 24ull * 3600 * 1000;
  std::vector<std::uint64_t> times = {0, 1, 54, 55, kDay - 1, kDay, kDay + 54, 3 * kDay - 60};
  std::mt19937_64 random(18);
  for (int i = 0; i < 20000; ++i) times.push_back(random() % (5 * kDay));
  for (std::uint64_t m = kDay - 400; m < kDay + 400; ++m) times.push_back(m);
  for (const std::uint64_t m : times) {
    const std::uint64_t next = Clock::nextTickAt(m);
    ASSERT_GT(next, m);
    ASSERT_LE(next - m, 110u) << m;  // two ticks where the last of a day runs into midnight
    EXPECT_NE(Clock::ticksAt(next), Clock::ticksAt(m)) << m;
    EXPECT_EQ(Clock::ticksAt(next - 1), Clock::ticksAt(m)) << m;
  }
}

// A waiting loop's deadline: the first millisecond at which the count has reached the tick.
// A tick already reached is due at once; one a wrap at midnight keeps out of reach ends the
// wait an hour on instead of never.
TEST(ClockTest, ReachesTickAtIsTheFirstMillisecondOfThatCount) {
  constexpr std::uint64_t kDay = 24ull * 3600 * 1000;
  std::mt19937_64 random(7);
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t m = random() % kDay;
    const std::uint32_t now = Clock::ticksAt(m);
    if (now + 40 >= Clock::kTicksPerDay) continue;
    for (const std::uint32_t ahead : {0u, 1u, 4u, 40u}) {
      const std::uint64_t at = Clock::reachesTickAt(now + ahead, m);
      EXPECT_EQ(Clock::ticksAt(at), now + ahead) << m << " + " << ahead;
      if (ahead > 0) {
        EXPECT_LT(Clock::ticksAt(at - 1), now + ahead) << m << " + " << ahead;
      }
    }
    EXPECT_EQ(Clock::reachesTickAt(now - (now > 0 ? 1 : 0), m), m) << "a tick already reached";
  }
  const std::uint64_t lastTick = kDay - 10;
  EXPECT_EQ(Clock::reachesTickAt(Clock::kTicksPerDay + 5, lastTick), lastTick + 3600ull * 1000);
}

}  // namespace
}  // namespace platform
