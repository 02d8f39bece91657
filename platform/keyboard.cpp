/*
 * Buffers keystrokes between the backend and the program: reads that fetch state first call the
 * backend's service, during which new input can arrive through push.
 */
#include "platform/keyboard.h"

#include "platform/backend.h"
#include "platform/termination_signals.h"

namespace platform {

std::optional<KeyStroke> Keyboard::peek() {
  backend_.service();
  // Checked before the buffer, so a close request hides keys still waiting.
  if (closeRequested()) return kEscStroke;
  if (head_ == tail_) return std::nullopt;
  return buffer_[head_];
}

void Keyboard::take() {
  if (head_ != tail_) head_ = (head_ + 1) % kSlots;
}

std::uint8_t Keyboard::shiftFlags() {
  backend_.service();
  return shift_;
}

std::uint8_t Keyboard::lastMakeCode() {
  backend_.service();
  return makeCode_;
}

void Keyboard::push(KeyStroke key) {
  // One slot stays free, since equal indices mean empty.
  const std::size_t next = (tail_ + 1) % kSlots;
  if (next == head_) return;  // full: the BIOS drops the key
  buffer_[tail_] = key;
  tail_ = next;
}

bool Keyboard::closeRequested() const {
  return closeRequested_ || terminationSignalled();
}

void Keyboard::setCtrl(bool down) {
  shift_ = down ? (shift_ | kCtrlFlag) : (shift_ & ~kCtrlFlag);
}

}  // namespace platform
