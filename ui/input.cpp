/*
 * Wraps the machine's mouse, keyboard, clock and speaker for the loops that wait for the user. Key
 * polls leave their result in the toolkit state (lastKey, keyAvailable, extendedKey), where the
 * loops look for it. The waits and delays go through waitUntil, which also reports a close
 * request, and the pointer and button reads turn neutral after one, so loops come to an end.
 */
#include "ui/input.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/machine.h"
#include "ui/toolkit_state.h"

namespace ui {

MouseState& mouseState() {
  return toolkit().mouse;
}

void showPointer(MouseState& mouse) {
  if (mouse.pointerShown) return;
  platform::machine().mouse.showCursor();
  mouse.pointerShown = true;
}

void hidePointer(MouseState& mouse) {
  if (!mouse.pointerShown) return;
  platform::machine().mouse.hideCursor();
  mouse.pointerShown = false;
}

bool closeRequested() {
  return platform::machine().keyboard.closeRequested();
}

namespace {

Waited waitUntil(std::optional<std::uint64_t> until) {
  // Asked before the wait so that a closed program does not block, and again after it because the
  // close may be what ended the wait.
  if (closeRequested()) return Waited::kQuit;
  platform::machine().backend().waitForInput(until);
  return closeRequested() ? Waited::kQuit : Waited::kInput;
}

}  // namespace

Waited waitForInput() {
  return waitUntil(std::nullopt);
}

Waited waitForInput(std::uint32_t untilTick) {
  auto& backend = platform::machine().backend();
  return waitUntil(platform::Clock::reachesTickAt(untilTick, backend.milliseconds()));
}

int pointerX(MouseState&) {
  const int x = platform::machine().mouse.position().x;
  return closeRequested() ? -1 : x;
}
int pointerY(MouseState&) {
  const int y = platform::machine().mouse.position().y;
  return closeRequested() ? -1 : y;
}
int buttonsHeld(MouseState&) {
  const int buttons = platform::machine().mouse.status().buttons;
  return closeRequested() ? 0 : buttons;
}
int buttonState(MouseState&) {
  const int buttons = platform::machine().mouse.pressInfo(1);
  return closeRequested() ? 0 : buttons;
}

void setPointer(MouseState&, int x, int y) {
  platform::machine().mouse.setPosition(x, y);
}

void limitPointer(MouseState&, int x1, int y1, int x2, int y2) {
  auto& driver = platform::machine().mouse;
  driver.setHorizontalLimits(x1, x2);
  driver.setVerticalLimits(y1, y2);
}

void waitForButtonRelease(MouseState& mouse) {
  while (buttonsHeld(mouse) != 0) {
    if (waitForInput() == Waited::kQuit) return;
  }
}

// The answer of waitForInput can be ignored: after a close the keyboard gives Esc, which ends the
// loop.
void waitForKey() {
  while (!keyPressed()) waitForInput();
}

bool keyPressed() {
  return platform::machine().keyboard.peek().has_value();
}

std::uint8_t readKeyNow() {
  auto& keyboard = platform::machine().keyboard;
  // The key is copied before the flush, which would otherwise discard it.
  const auto key = keyboard.peek();
  keyboard.flush();
  if (!key) return 0;
  return key->character != 0 ? key->character : key->scan;
}

namespace {

// Takes the waiting key into lastKey, keyAvailable and extendedKey; false when none waits.
bool noteWaitingKey(platform::Keyboard& keyboard) {
  const auto key = keyboard.peek();
  if (!key) {
    toolkit().keyAvailable = false;
    return false;
  }
  toolkit().lastKey = key->character;
  toolkit().keyAvailable = true;
  toolkit().extendedKey = false;
  // Character 0 marks a key without a character code. Up gives lastKey 72 with extendedKey true,
  // while "H" gives 72 with extendedKey false. When no key waits, lastKey keeps its old value.
  if (key->character == 0) {
    toolkit().extendedKey = true;
    toolkit().lastKey = key->scan;
  }
  return true;
}

}  // namespace

bool pollKey() {
  auto& keyboard = platform::machine().keyboard;
  if (!noteWaitingKey(keyboard)) return false;
  keyboard.flush();
  return true;
}

bool pollOneKey() {
  auto& keyboard = platform::machine().keyboard;
  if (!noteWaitingKey(keyboard)) return false;
  keyboard.take();
  return true;
}

void flushKeyboard() {
  platform::machine().keyboard.flush();
}

bool ctrlDown() {
  const bool held =
      (platform::machine().keyboard.shiftFlags() & platform::Keyboard::kCtrlFlag) != 0;
  return held || closeRequested();
}

bool leftShiftWasLast() {
  return platform::machine().keyboard.lastMakeCode() == platform::Keyboard::kLeftShiftMake;
}

std::uint32_t ticksNow() {
  return platform::machine().clock.ticks();
}

std::uint32_t ticksAsOfLastPoll() {
  return platform::Clock::ticksAt(platform::machine().backend().milliseconds());
}

void delayMs(std::int32_t ms) {
  // Anything under 50 ms rounds to 0 ticks, so the delay ends at the next tick change. 120 ms
  // gives 2 ticks and ends when the count is 3 above start.
  if (ms < 50) ms = 1;
  const auto ticks = static_cast<std::uint32_t>(std::nearbyint(static_cast<double>(ms) / 50.0));
  const std::uint32_t start = ticksNow();
  for (;;) {
    const std::uint32_t now = ticksNow();
    // A count below start means the clock began again from a lower value; without this test the
    // loop could go on for very long.
    if (now > start + ticks || now < start) return;
    if (waitForInput(start + ticks + 1) == Waited::kQuit) return;
  }
}

void pauseMs(std::int32_t ms) {
  platform::Backend& backend = platform::machine().backend();
  // A negative ms counts as 0, since the cast to unsigned would turn it into a huge wait.
  const std::uint64_t until = backend.milliseconds() + static_cast<std::uint64_t>(std::max(ms, 0));
  while (backend.milliseconds() < until) {
    backend.service();
    if (waitUntil(until) == Waited::kQuit) return;
  }
}

void soundOn(std::uint16_t hz) {
  // Zero must leave before the division; the speaker then stays as it was. 500 Hz gives the
  // divisor 2380, and 19 Hz is the lowest whose divisor fits in 16 bits.
  if (hz == 0) return;
  auto& speaker = platform::machine().speaker;
  speaker.setDivisor(static_cast<std::uint16_t>(1190000u / hz));
  speaker.gateOn();
}

void soundOff() {
  platform::machine().speaker.gateOff();
}

void beep(std::uint16_t hz, std::int32_t ms) {
  soundOn(hz);
  delayMs(ms);
  soundOff();
}

}  // namespace ui
