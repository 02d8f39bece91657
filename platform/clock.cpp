#include "platform/clock.h"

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
