#pragma once

#include <cstdint>

namespace platform {

class Backend;

struct MouseStatus {
  int x = 0;
  int y = 0;
  std::uint8_t buttons = 0;  // bit 0 left, bit 1 right
};

// The DOS mouse driver (interrupt 33h) with the functions the program calls. Positions are
// screen pixels, kept inside the limit rectangle.
class MouseDriver {
 public:
  explicit MouseDriver(Backend& backend) : backend_(backend) {}

  void showCursor();     // function 1
  void hideCursor();     // function 2
  MouseStatus status();  // function 3
  // Function 3 read for the pointer's place alone: a press not yet reported stays for the
  // next read of the buttons, so that a read of x and y never swallows a quick tap.
  MouseStatus position();
  void setPosition(int x, int y);                // function 4
  std::uint8_t pressInfo(int button);            // function 5: current button bits
  void setHorizontalLimits(int minX, int maxX);  // function 7
  void setVerticalLimits(int minY, int maxY);    // function 8
  bool cursorShown() const { return shown_; }

  // Called by the backend for input. hardwareMove is false when the pointer stayed where it
  // was (a move within one pixel of the screen, or against a limit).
  bool hardwareMove(int x, int y);
  // A press is seen by the program even when its release comes before the program next
  // reads the buttons (a quick tap): it stays down until one read has reported it, or until
  // the pointer moves on, so that it is never reported at another place than its own.
  void hardwareButtons(std::uint8_t buttons) {
    unreadPresses_ |= static_cast<std::uint8_t>(buttons & ~buttons_);
    buttons_ = buttons;
  }

 private:
  void clampToLimits();
  // The buttons as a read reports them: those held and the presses not yet reported.
  std::uint8_t readButtons();

  Backend& backend_;
  int x_ = 320;
  int y_ = 240;
  std::uint8_t buttons_ = 0;
  std::uint8_t unreadPresses_ = 0;
  bool shown_ = false;
  int minX_ = 0, maxX_ = 639, minY_ = 0, maxY_ = 479;
};

}  // namespace platform
