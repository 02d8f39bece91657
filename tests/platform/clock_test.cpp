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

}  // namespace
}  // namespace platform
