/*
 * Keeps the pointer's place and buttons between the backend, which reports input, and the program,
 * which reads it. Status reads call the backend's service first, so the values include input
 * delivered during that call.
 */
#include "platform/mouse_driver.h"

#include <algorithm>

#include "platform/backend.h"

namespace platform {

void MouseDriver::showCursor() {
  shown_ = true;
  backend_.showPointer(true);
}

void MouseDriver::hideCursor() {
  shown_ = false;
  backend_.showPointer(false);
}

std::uint8_t MouseDriver::readButtons() {
  const auto buttons = static_cast<std::uint8_t>(buttons_ | unreadPresses_);
  // The read uses up remembered presses; a button still held keeps its bit through buttons_.
  unreadPresses_ = 0;
  return buttons;
}

MouseStatus MouseDriver::status() {
  backend_.service();
  return {x_, y_, readButtons()};
}

MouseStatus MouseDriver::position() {
  backend_.service();
  return {x_, y_, static_cast<std::uint8_t>(buttons_ | unreadPresses_)};
}

void MouseDriver::setPosition(int x, int y) {
  x_ = x;
  y_ = y;
  clampToLimits();
  backend_.warpPointer(x_, y_);
}

std::uint8_t MouseDriver::pressInfo(int) {
  backend_.service();
  return readButtons();
}

void MouseDriver::setHorizontalLimits(int minX, int maxX) {
  minX_ = std::min(minX, maxX);
  maxX_ = std::max(minX, maxX);
  clampToLimits();
}

void MouseDriver::setVerticalLimits(int minY, int maxY) {
  minY_ = std::min(minY, maxY);
  maxY_ = std::max(minY, maxY);
  clampToLimits();
}

bool MouseDriver::hardwareMove(int x, int y) {
  const int oldX = x_, oldY = y_;
  x_ = x;
  y_ = y;
  clampToLimits();
  // Compared after clamping: with a right limit of 639, a move from 639 to 700 on the same row
  // counts as no move and keeps the unread press.
  if (x_ == oldX && y_ == oldY) return false;
  unreadPresses_ = 0;
  return true;
}

void MouseDriver::clampToLimits() {
  x_ = std::clamp(x_, minX_, maxX_);
  y_ = std::clamp(y_, minY_, maxY_);
}

}  // namespace platform
