#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/button.h"
#include "ui/menu.h"

namespace ui {

// The pieces every menu loop is built from. A loop polls: each pass either takes a waiting
// key or tests one item, the menu's cursor, against the pointer and moves the cursor on.

// The pointer tests are strict on all four sides; the widened test reaches 6 pixels further
// right and to 20 pixels below the item's top, so that the gap to the next item counts.
enum class HitTest { kStrict, kWidened };

// Pure form of the test, for a pointer at (px, py).
bool pointerInside(const Button& item, int px, int py, HitTest test);
// The same for the current pointer position.
bool pointerInside(const Button& item, HitTest test);

// Exactly the left button is down (the press-information call answers 1).
bool leftButtonOnly();

// The pointer is on one of the menu's items.
bool pointerOnAnyItem(const Menu& menu, HitTest test);

// Moves the cursor to the next item, from the last back to the first, and waits for input:
// a menu loop's pass ends here when nothing was activated.
void advanceCursor(Menu& menu);

// The pointer has reached the cursor item: the selected item loses its highlight and the
// cursor item gets it.
void hoverHighlight(Menu& menu);

// True when the tick count has moved on by more than 3 (about 0.2 s) since enteredAt. A
// counter that went back (midnight) counts as not rested.
bool restExpired(std::uint32_t enteredAt, std::uint32_t now);

// What activates the item the pointer holds still over.
struct HoldTriggers {
  HitTest hitTest = HitTest::kStrict;
  bool leftButton = true;  // exactly the left button down
  bool rest = false;       // the pointer rests on the item longer than 3 ticks
  bool enterCode = false;  // lastKey already holds 13 (the previous item was activated)
};

// Runs while the pointer stays on the cursor item, keeping it selected. Returns true, with
// lastKey set to 13, as soon as a trigger fires; false once the pointer has left (the item
// stays selected and highlighted). The trigger is asked on every pass with the tick count
// at which the pointer entered.
bool holdItem(Menu& menu, HitTest hitTest,
              const std::function<bool(std::uint32_t enteredAt)>& trigger);
bool holdItem(Menu& menu, const HoldTriggers& triggers);

// One pass of the item scan: when the pointer is on the cursor item, highlights it and
// holds. Returns true when the item was activated (lastKey 13, cursor still on it);
// otherwise moves the cursor on and returns false.
bool scanItem(Menu& menu, const HoldTriggers& triggers);

// scanItem with a trigger of its own, asked on every pass with the tick count at which the
// pointer came to the item.
bool scanItem(Menu& menu, HitTest hitTest,
              const std::function<bool(std::uint32_t enteredAt)>& trigger);

// What a hook tells the menu loop.
enum class MenuStep { kStay, kLeave };

// What differs between the menus that run the one menu loop. Every hook is optional but onKey.
struct MenuLoopHooks {
  // An Esc in lastKey at the start of a pass ends the loop. A question sets this false: an
  // Esc an earlier loop left there must not answer it.
  bool leaveOnEsc = true;
  // What activates the item the pointer holds still over: the triggers, or a test of the
  // menu's own (with the triggers' hit test), or a whole scan of the cursor item of its own
  // (true when it activated the item).
  HoldTriggers triggers;
  std::function<bool(std::uint32_t enteredAt)> trigger;
  std::function<bool()> scan;
  // Right after a waiting key was read into lastKey, before onKey acts on it.
  std::function<MenuStep()> keyRead;
  // A pass that found no key, before the item scan: what lies beyond the menu's items.
  std::function<MenuStep()> beforeScan;
  // After an item scan that activated nothing.
  std::function<void()> afterScan;
  // The pointer activated the cursor item. Without this hook the activation goes to onKey as
  // the Enter it leaves in lastKey.
  std::function<MenuStep()> pointerChose;
  // The key in lastKey: one read, or the Enter of an activation.
  std::function<MenuStep()> onKey;
};

// The one loop of every menu. Each pass either takes a waiting key or scans the cursor item
// against the pointer (the scan waits for input when it finds nothing), and the hooks act on
// what the pass found until one of them leaves. A close request ends it as Esc does: the key
// read is Esc, no button is held and the pointer is on no item.
void runMenuLoop(Menu& menu, const MenuLoopHooks& hooks);

// When a key is waiting: cursor back on the selected item, the key read into lastKey;
// returns true. Otherwise false.
bool takeWaitingKey(Menu& menu);

// The arrow keys in lastKey moved within the menu, with the pointer hidden while the items
// are redrawn (the new highlight shows it again).
void navigate(Menu& menu);

// Enter on the cursor item: drawn pressed (with the press delay), pointer hidden, ready for
// the command.
void pressCursorItem(Menu& menu);
// After the command: the cursor item raised and highlighted again, pointer shown.
void releaseCursorItem(Menu& menu);

// Left or Right (or Up/Down) in a submenu: the submenu is closed and the arrow in lastKey
// moves the selection of the given menu, normally the bar the chain hangs from.
void closeAndStep(std::unique_ptr<Menu>& submenu, Menu& target);

}  // namespace ui
