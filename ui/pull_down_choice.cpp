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
  const HoldTriggers click{HitTest::kWidened, true, false, false};
  for (;;) {
    if (toolkit().lastKey == kEsc) break;
    if (takeWaitingKey(*menu)) {
      if (leftButtonOnly()) {
        delayMs(50);
        break;
      }
    } else {
      if (leftButtonOnly() && !pointerOnAnyItem(*menu, HitTest::kWidened)) {
        delayMs(50);
        closeMenu(menu);
        waitForButtonRelease(mouseState());
        return std::nullopt;
      }
      if (!scanItem(*menu, click)) continue;
    }
    if (toolkit().lastKey == kUp || toolkit().lastKey == kDown) {
      navigate(*menu);
      showPointer(mouseState());
    } else if (toolkit().lastKey == kEnter) {
      pressCursorItem(*menu);
      const int command = menu->cursor->commandId;
      closeMenu(menu);
      waitForButtonRelease(mouseState());
      return command;
    }
  }
  closeMenu(menu);
  return std::nullopt;
}

}  // namespace ui
