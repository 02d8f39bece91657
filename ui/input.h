#pragma once

#include <cstdint>

namespace ui {

// The program's one record of the mouse pointer's visibility. showPointer and hidePointer
// act only when the flag differs, so they never nest.
struct MouseState {
  bool pointerShown = false;
};

// The MouseState of the running program (held by its toolkit state).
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
// Waits until a key is waiting; the key stays in the buffer.
void waitForKey();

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
// The tick count as of the last poll, read without a poll of its own (a script's clock does
// not move for it).
std::uint32_t ticksAsOfLastPoll();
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

// What the wait for input found.
enum class Waited { kInput, kQuit };

// The one wait of every loop that waits for the user, called once a pass after the pass has
// looked at the keys and the pointer. kQuit once the window was closed or a termination
// signal came (closeRequested()): the loop then unwinds as on Esc. Otherwise it returns when
// new input may be there: at once when some came since the last call, else when some comes
// or, for a loop with a timer of its own (a hover, a blink, a held button, a delay), when the
// tick count reaches untilTick. It never polls, so a script run's virtual clock moves on only
// at the loop's own polls. A loop that ends on Esc, on a pointer leaving a place or on a
// released button ends by itself after a close (see closeRequested) and may ignore the
// answer; a loop that waits for anything else must end on kQuit.
Waited waitForInput();
Waited waitForInput(std::uint32_t untilTick);

}  // namespace ui
