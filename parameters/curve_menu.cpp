/*
 * Opens the pull-down for the current curve at the pointer, loops until the user settles on an
 * item or drops the menu, and passes the chosen command on. runCurveMenu builds and draws the
 * menu, chooseCommand runs the loop and closes it again, and only then does the command run. Keys
 * and clicks on items meet in ui::lastKey, which the loop reads on each pass.
 */
#include "parameters/curve_menu.h"
#include "ui/key_codes.h"

#include <memory>
#include <optional>

#include "graph/graph_state.h"
#include "parameters/curve_menu_commands.h"
#include "parameters/curve_menu_definitions.h"
#include "platform/machine.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/menu.h"
#include "ui/menu_loop.h"

namespace parameters {

namespace {

using namespace ui::keys;

using ui::mouse;

// Takes the owner by reference and leaves it null, so nothing may read the menu or its cursor
// afterwards. The pointer stays hidden on return.
void closeMenu(std::unique_ptr<ui::Menu>& menu) {
  ui::hidePointer(mouse());
  menu->hide();
  menu.reset();
}

// Runs the menu until an item is chosen (its command returned), Esc is pressed or a left
// button beside the items drops it; the menu is closed on return.
std::optional<CurveCommand> chooseCommand(std::unique_ptr<ui::Menu>& menu) {
  const ui::HoldTriggers click{ui::HitTest::kWidened, true, false, false};
  for (;;) {
    if (ui::lastKey == kEsc) break;
    if (ui::takeWaitingKey(*menu)) {
      if (ui::leftButtonOnly()) {
        ui::delayMs(50);
        break;
      }
    } else {
      // The button counts as beside the items only under the same widened hit test that scanItem
      // uses.
      if (ui::leftButtonOnly() && !ui::pointerOnAnyItem(*menu, ui::HitTest::kWidened)) {
        ui::delayMs(50);
        closeMenu(menu);
        // The click that dropped the menu must not reach the plot under it.
        ui::waitForButtonRelease(mouse());
        return std::nullopt;
      }
      if (!ui::scanItem(*menu, click)) continue;
    }
    if (ui::lastKey == kUp || ui::lastKey == kDown) {
      ui::navigate(*menu);
      ui::showPointer(mouse());
    } else if (ui::lastKey == kEnter) {
      ui::pressCursorItem(*menu);
      // The command is read before closeMenu, which destroys the menu that the cursor belongs to.
      const auto command = menu->cursor->command<CurveCommand>();
      closeMenu(menu);
      ui::waitForButtonRelease(mouse());
      return command;
    }
  }
  closeMenu(menu);
  return std::nullopt;
}

}  // namespace

void runCurveMenu() {
  const graph::GraphWindow* window = graph::currentWindow();
  if (window == nullptr || window->currentCurve == nullptr) return;
  const ui::MenuDefinition& definition = curveMenuDefinition(
      curveMenuKindOf(window->xQuantity, window->yQuantity, window->currentCurve->fileName));
  const graph::MenuAnchor anchor =
      curveMenuAnchor(definition, ui::pointerX(mouse()), ui::pointerY(mouse()),
                      platform::machine().graphics.getMaxX());
  std::unique_ptr<ui::Menu> menu = ui::initPullDown(definition, anchor.x, anchor.y);
  menu->selected = menu->first();
  // An Esc left over from earlier would end the loop on its first check.
  ui::lastKey = 0;
  ui::hidePointer(mouse());
  menu->draw();
  ui::showPointer(mouse());
  if (const std::optional<CurveCommand> command = chooseCommand(menu)) runCurveCommand(*command);
}

}  // namespace parameters
