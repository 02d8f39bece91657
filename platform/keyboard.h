#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

class Backend;

// One BIOS keystroke: the character code (0 for keys without one) and the PC scan code.
struct KeyStroke {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
  bool operator==(const KeyStroke&) const = default;
};

// The BIOS keyboard: a ring buffer of keystrokes (15 usable places, as in the BIOS data
// area), the shift flags and the last make code the controller saw.
class Keyboard {
 public:
  static constexpr std::uint8_t kCtrlFlag = 0x04;
  static constexpr std::uint8_t kLeftShiftMake = 0x2A;
  // The keystroke of the Esc key.
  static constexpr KeyStroke kEscStroke{27, 0x01};

  explicit Keyboard(Backend& backend) : backend_(backend) {}

  // Interrupt 16h function 1: the waiting keystroke, left in the buffer. Once a close was
  // requested, always Esc.
  std::optional<KeyStroke> peek();
  // Interrupt 16h function 0 on a waiting key: takes the key at the head, leaving the keys
  // typed after it.
  void take();
  // Empties the buffer (tail := head).
  void flush() { tail_ = head_; }

  // The user closed the window, or a termination signal came. From then on the keyboard
  // holds an Esc that no read and no flush takes away, so that every loop that reads keys
  // unwinds as Esc would. A signal's request stays until the program ends; the window's is
  // withdrawn when the user chooses to go back to unsaved work.
  void requestClose() { closeRequested_ = true; }
  bool closeRequested() const;
  void withdrawClose() { closeRequested_ = false; }
  // Shift flags byte; bit 2 is set while a Ctrl key is held.
  std::uint8_t shiftFlags();
  // The keyboard controller's data port: the last make code.
  std::uint8_t lastMakeCode();

  // Called by the backend for input.
  void push(KeyStroke key);
  bool bufferEmpty() const { return head_ == tail_; }
  void setCtrl(bool down);
  void setLastMakeCode(std::uint8_t code) { makeCode_ = code; }

 private:
  static constexpr std::size_t kSlots = 16;
  Backend& backend_;
  std::array<KeyStroke, kSlots> buffer_{};
  std::size_t head_ = 0;
  std::size_t tail_ = 0;
  std::uint8_t shift_ = 0;
  std::uint8_t makeCode_ = 0;
  bool closeRequested_ = false;
};

}  // namespace platform
