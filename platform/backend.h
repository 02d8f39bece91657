#pragma once

#include <cstdint>
#include <optional>

namespace platform {

class Graphics;
class Keyboard;
class MouseDriver;

// What stands under the emulated PC: a window (SDL) or a script (headless). The devices
// call it; it feeds them input and shows the visible page.
class Backend {
 public:
  virtual ~Backend() = default;

  // Gives the backend the devices it feeds and the screen it shows; called once by the
  // Machine that owns them.
  virtual void attach(Graphics& graphics, Keyboard& keyboard, MouseDriver& mouse) {
    (void)graphics, (void)keyboard, (void)mouse;
  }

  // Called at every poll of the mouse, the keyboard or the clock. Takes in pending input and
  // presents the visible page when it changed.
  virtual void service() = 0;

  // A loop that waits for input has looked at everything and asks for more. Returns at once
  // when input came since the last wait; otherwise when input comes, or at the time until
  // (on this backend's clock, milliseconds()) when one is given, else not before input.
  // The script's virtual clock moves on at the polls alone, so a backend may return at once.
  virtual void waitForInput(std::optional<std::uint64_t> until) { (void)until; }

  // Milliseconds since the local midnight of the day the program started; it keeps
  // growing past midnight (the clock wraps it).
  virtual std::uint64_t milliseconds() = 0;

  // The speaker starts or stops sounding a square wave of hz hertz.
  virtual void startTone(int hz) = 0;
  virtual void stopTone() = 0;

  // The program moved or showed/hid the pointer.
  virtual void warpPointer(int x, int y) = 0;
  virtual void showPointer(bool shown) = 0;
};

// A backend that has no input and a clock that advances 1 ms per poll. Unit tests use it
// directly or derive from it.
class NullBackend : public Backend {
 public:
  void service() override { ++now_; }
  std::uint64_t milliseconds() override { return now_; }
  void startTone(int) override {}
  void stopTone() override {}
  void warpPointer(int, int) override {}
  void showPointer(bool) override {}

  void setMilliseconds(std::uint64_t ms) { now_ = ms; }

 private:
  std::uint64_t now_ = 10ull * 3600 * 1000;
};

}  // namespace platform
