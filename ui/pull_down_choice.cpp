/*
 * Runs the shared menu loop on a pull-down that is already drawn and turns its outcome into a
 * command id or none. The menu must not be null on entry and is null on return. Hooks that close
 * it leave at once, because the loop still holds a reference to the destroyed menu.
 */
#include "ui/pull_down_choice.h"

#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/menu_loop.h"
#include "ui/toolkit_state.h"

namespace ui {

namespace {

using namespace ui::keys;

void closeMenu(std::unique_ptr<Menu>& menu) {
  hidePointer(mouseState());
  menu->hide();
  menu.reset();
}

}  // namespace

std::optional<int> choosePullDownItem(std::unique_ptr<Menu>& menu) {
  std::optional<int> chosen;
  MenuLoopHooks hooks;
  hooks.triggers = HoldTriggers{HitTest::kWidened, true, false, false};
  // A key read while the left button is down ends the choice with none, before onKey sees it.
  hooks.keyRead = [] {
    if (!leftButtonOnly()) return MenuStep::kStay;
    delayMs(50);
    return MenuStep::kLeave;
  };
  hooks.beforeScan = [&menu] {
    if (!leftButtonOnly() || pointerOnAnyItem(*menu, HitTest::kWidened)) return MenuStep::kStay;
    delayMs(50);
    closeMenu(menu);
    waitForButtonRelease(mouseState());
    return MenuStep::kLeave;
  };
  hooks.onKey = [&menu, &chosen] {
    if (toolkit().lastKey == kUp || toolkit().lastKey == kDown) {
      navigate(*menu);
      showPointer(mouseState());
    } else if (toolkit().lastKey == kEnter) {
      pressCursorItem(*menu);
      // Taken before closeMenu, which frees the item.
      chosen = menu->cursor->commandId;
      closeMenu(menu);
      waitForButtonRelease(mouseState());
      return MenuStep::kLeave;
    }
    return MenuStep::kStay;
  };
  runMenuLoop(*menu, hooks);
  // A menu dropped by a click beside it or chosen from is closed already.
  if (menu) closeMenu(menu);
  return chosen;
}

}  // namespace ui
