#pragma once

#include <cstdint>

namespace ui {

// The program's one record of the mouse pointer's visibility. showPointer and hidePointer
// act only when the flag differs, so they never nest.
struct MouseState {
  bool pointerShown = false;
};

// The single MouseState of the running program.
MouseState& mouseState();

void showPointer(MouseState& mouse);
void hidePointer(MouseState& mouse);
int pointerX(MouseState& mouse);
int pointerY(MouseState& mouse);
// Button bits from the position call: bit 0 left, bit 1 right.
int buttonsHeld(MouseState& mouse);
// Button bits from the press-information call: 0 none, 1 left, 2 right, 3 both.
int buttonState(MouseState& mouse);
void setPointer(MouseState& mouse, int x, int y);
void limitPointer(MouseState& mouse, int x1, int y1, int x2, int y2);
// Waits until no mouse button is held.
void waitForButtonRelease(MouseState& mouse);

// The last key any loop took: its character code, or its scan code when it has none.
extern std::uint8_t lastKey;
// Set by pollKey: a key was taken, and it had no character code.
extern bool keyAvailable;
extern bool extendedKey;

bool keyPressed();
// Never waits: 0 when no key is waiting, else the key's code; the whole buffer is emptied.
std::uint8_t readKeyNow();
bool pollKey();
// pollKey that takes only the key it reads: keys typed after it stay for the next poll.
bool pollOneKey();
void flushKeyboard();
bool ctrlDown();
// True when the last key the keyboard controller saw was the left Shift key.
bool leftShiftWasLast();

std::uint32_t ticksNow();
void delayMs(std::int32_t ms);
// Waits ms milliseconds by the millisecond clock, not in whole clock ticks as delayMs does;
// a close request ends it early.
void pauseMs(std::int32_t ms);

void soundOn(std::uint16_t hz);
void soundOff();
void beep(std::uint16_t hz, std::int32_t ms);

// The user asked the program to end (closed its window). Every loop then unwinds as on Esc
// without doing anything of its own: the keyboard gives Esc at every read, no button is
// held, the pointer is off the screen (-1, -1), so no place is under it, and Ctrl counts as
// held, so the graph hands control back to the main bar, which ends the program as Ctrl+X
// does. A loop that waits for anything else must end when this is set.
bool closeRequested();

// Puts every loop-shared value of this module back to its start value.
void resetInputState();

}  // namespace ui
