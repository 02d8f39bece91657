#pragma once

#include <cstdint>

namespace platform {

class Backend;

// The BIOS tick counter: about 18.2 ticks per second, counting from midnight and wrapping
// back to 0 when a day has passed.
class Clock {
 public:
  static constexpr std::uint32_t kTicksPerDay = 0x1800B0;

  explicit Clock(Backend& backend) : backend_(backend) {}

  std::uint32_t ticks();
  // The tick count at a time of day given in milliseconds.
  static std::uint32_t ticksAt(std::uint64_t milliseconds);
  // The first millisecond after milliseconds at which the tick count is another.
  static std::uint64_t nextTickAt(std::uint64_t milliseconds);
  // The first millisecond from milliseconds on at which the tick count is tick or more; a
  // count that is not reached within an hour (past midnight) gives the hour's end.
  static std::uint64_t reachesTickAt(std::uint32_t tick, std::uint64_t milliseconds);

 private:
  Backend& backend_;
};

// Timer channel 2 and the speaker gate: a square wave of 1 190 000 / divisor hertz.
class Speaker {
 public:
  explicit Speaker(Backend& backend) : backend_(backend) {}

  void setDivisor(std::uint16_t divisor) { divisor_ = divisor; }
  std::uint16_t divisor() const { return divisor_; }
  void gateOn();
  void gateOff();
  bool sounding() const { return on_; }

 private:
  Backend& backend_;
  std::uint16_t divisor_ = 0;
  bool on_ = false;
};

}  // namespace platform
