/*
 * Runs a menu by polling: a pass of runMenuLoop either reads a waiting key or tests the one item
 * under cursor against the pointer, then lets the hooks act. Pointer and keyboard meet in
 * toolkit().lastKey, since holdItem reports an activation by storing Enter there. The scan walks
 * cursor over the items while selected keeps the highlighted one, so takeWaitingKey brings cursor
 * back to selected before a key is handled.
 */
#include "ui/menu_loop.h"

#include <optional>

#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace ui {

namespace {
constexpr std::uint32_t kRestTicks = 3;
}

bool pointerInside(const Button& item, int px, int py, HitTest test) {
  // For an item at x 10 with width 42, the strict test accepts 11 to 51 and the widened one 11 to
  // 57.
  const int right = test == HitTest::kWidened ? item.x + item.width + 6 : item.x + item.width;
  const int bottom = test == HitTest::kWidened ? item.y + 20 : item.y + item.height;
  return item.x < px && px < right && item.y < py && py < bottom;
}

bool pointerInside(const Button& item, HitTest test) {
  MouseState& mouse = mouseState();
  const int px = pointerX(mouse);
  const int py = pointerY(mouse);
  return pointerInside(item, px, py, test);
}

bool leftButtonOnly() {
  return buttonState(mouseState()) == 1;
}

bool pointerOnAnyItem(const Menu& menu, HitTest test) {
  for (const MenuItem* item = menu.first(); item != nullptr; item = item->next) {
    if (pointerInside(*item, test)) return true;
  }
  return false;
}

void advanceCursor(Menu& menu) {
  menu.cursor = menu.cursor->next != nullptr ? menu.cursor->next : menu.first();
  // The pass is over; a close shows as the Esc the next pass reads.
  waitForInput();
}

void hoverHighlight(Menu& menu) {
  const PointerHidden pointerHidden;
  menu.selected->unhighlight();
  menu.cursor->highlight();
}

bool restExpired(std::uint32_t enteredAt, std::uint32_t now) {
  // The signed 64-bit difference goes negative when the counter restarts; an unsigned one would
  // wrap to a huge value and count as rested. Entered at 100, the rest is over at 104, not at 103.
  return static_cast<std::int64_t>(now) - static_cast<std::int64_t>(enteredAt) >
         static_cast<std::int64_t>(kRestTicks);
}

bool holdItem(Menu& menu, HitTest hitTest,
              const std::function<bool(std::uint32_t enteredAt)>& trigger) {
  const std::uint32_t enteredAt = ticksNow();
  // The wait wakes when a rest on the item has lasted long enough, and the pass after that
  // comes at once, so that a trigger looking at the rest sees it over.
  std::optional<std::uint32_t> restOver = enteredAt + kRestTicks + 1;
  while (pointerInside(*menu.cursor, hitTest)) {
    menu.selected = menu.cursor;
    if (trigger(enteredAt)) {
      toolkit().lastKey = keys::kEnter;
      return true;
    }
    // The wait has a deadline until the rest is over. The first pass past it clears restOver and
    // asks the trigger once more without waiting; later passes wait for input alone.
    if (!restOver) {
      waitForInput();
    } else if (ticksAsOfLastPoll() < *restOver) {
      waitForInput(*restOver);
    } else {
      restOver.reset();
    }
  }
  return false;
}

bool holdItem(Menu& menu, const HoldTriggers& triggers) {
  return holdItem(menu, triggers.hitTest, [&triggers](std::uint32_t enteredAt) {
    if (triggers.leftButton && buttonState(mouseState()) == 1) return true;
    if (triggers.rest && restExpired(enteredAt, ticksNow())) return true;
    return triggers.enterCode && toolkit().lastKey == keys::kEnter;
  });
}

bool scanItem(Menu& menu, const HoldTriggers& triggers) {
  if (pointerInside(*menu.cursor, triggers.hitTest)) {
    // Must run before holdItem, which overwrites selected and with it the record of which item to
    // unhighlight.
    hoverHighlight(menu);
    if (holdItem(menu, triggers)) return true;
  }
  advanceCursor(menu);
  return false;
}

bool scanItem(Menu& menu, HitTest hitTest,
              const std::function<bool(std::uint32_t enteredAt)>& trigger) {
  if (pointerInside(*menu.cursor, hitTest)) {
    hoverHighlight(menu);
    if (holdItem(menu, hitTest, trigger)) return true;
  }
  advanceCursor(menu);
  return false;
}

void runMenuLoop(Menu& menu, const MenuLoopHooks& hooks) {
  const auto leaves = [](const std::function<MenuStep()>& hook) {
    return hook && hook() == MenuStep::kLeave;
  };
  for (;;) {
    // An Esc read in one pass still reaches keyRead and onKey, and ends the loop at the start of
    // the next.
    if (hooks.leaveOnEsc && toolkit().lastKey == keys::kEsc) return;
    if (takeWaitingKey(menu)) {
      if (leaves(hooks.keyRead)) return;
    } else {
      if (leaves(hooks.beforeScan)) return;
      // A scan hook takes precedence over a trigger hook, and that one over the plain triggers.
      const bool activated = hooks.scan      ? hooks.scan()
                             : hooks.trigger ? scanItem(menu, hooks.triggers.hitTest, hooks.trigger)
                                             : scanItem(menu, hooks.triggers);
      if (!activated) {
        if (hooks.afterScan) hooks.afterScan();
        continue;
      }
      if (hooks.pointerChose) {
        if (leaves(hooks.pointerChose)) return;
        continue;
      }
    }
    if (leaves(hooks.onKey)) return;
  }
}

bool takeWaitingKey(Menu& menu) {
  if (!keyPressed()) return false;
  // The scan may have left cursor elsewhere: with item 0 selected and cursor on item 2, Right must
  // lead to item 1.
  menu.cursor = menu.selected;
  toolkit().lastKey = readKeyNow();
  return true;
}

void navigate(Menu& menu) {
  hidePointer(mouseState());
  menu.handleKey();
}

void pressCursorItem(Menu& menu) {
  hidePointer(mouseState());
  menu.cursor->press();
}

void releaseCursorItem(Menu& menu) {
  menu.cursor->release();
  menu.cursor->highlight();
  showPointer(mouseState());
}

void closeAndStep(std::unique_ptr<Menu>& submenu, Menu& target) {
  // Closing first puts the parent's cursor back on its selected item, from which navigate then
  // steps if target is that parent.
  closeSubmenu(submenu);
  navigate(target);
  showPointer(mouseState());
}

}  // namespace ui
