#include "platform/clock.h"

#include <algorithm>

#include "platform/backend.h"

namespace platform {

namespace {
constexpr std::uint64_t kMillisecondsPerDay = 24ull * 3600 * 1000;
}

std::uint32_t Clock::ticksAt(std::uint64_t milliseconds) {
  const std::uint64_t ofDay = milliseconds % kMillisecondsPerDay;
  // The PC timer runs at 1 193 180 Hz divided by 65536.
  const auto ticks = static_cast<std::uint32_t>(ofDay * 1193180 / 65536 / 1000);
  return ticks % kTicksPerDay;
}

std::uint64_t Clock::nextTickAt(std::uint64_t milliseconds) {
  // Where the next tick of the timer begins, or midnight; the count the program reads can
  // stay the same across midnight, as the last tick of a day wraps to 0 already.
  const auto nextStep = [](std::uint64_t at) {
    const std::uint64_t dayStart = at - at % kMillisecondsPerDay;
    const std::uint64_t next = (at - dayStart) * 1193180 / 65536000 + 1;
    // Tick n begins at the first millisecond m with m · 1 193 180 ≥ n · 65 536 000.
    const std::uint64_t begins = (next * 65536000 + 1193180 - 1) / 1193180;
    return dayStart + std::min(begins, kMillisecondsPerDay);
  };
  const std::uint32_t now = ticksAt(milliseconds);
  std::uint64_t at = nextStep(milliseconds);
  while (ticksAt(at) == now) at = nextStep(at);
  return at;
}

std::uint64_t Clock::reachesTickAt(std::uint32_t tick, std::uint64_t milliseconds) {
  constexpr std::uint64_t kHorizon = 3600ull * 1000;
  std::uint64_t at = milliseconds;
  while (ticksAt(at) < tick && at - milliseconds < kHorizon) at = nextTickAt(at);
  return std::min(at, milliseconds + kHorizon);
}

std::uint32_t Clock::ticks() {
  backend_.service();
  return ticksAt(backend_.milliseconds());
}

void Speaker::gateOn() {
  if (divisor_ == 0) return;
  on_ = true;
  backend_.startTone(static_cast<int>((1190000 + divisor_ / 2) / divisor_));
}

void Speaker::gateOff() {
  if (!on_) return;
  on_ = false;
  backend_.stopTone();
}

}  // namespace platform
