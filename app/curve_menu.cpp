/*
 * Chooses the pull-down that suits the current window's axes and curve, places it by the pointer
 * and runs the command picked from it. The choice comes back as an integer and is cast to
 * CurveCommand, so the definitions must hold values of that enum. The window is not touched after
 * the command, which may have removed it.
 */
#include "app/curve_menu.h"

#include <memory>
#include <optional>

#include "app/curve_menu_commands.h"
#include "app/curve_menu_definitions.h"
#include "graph/graph_session.h"
#include "platform/machine.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/menu.h"
#include "ui/pointer_hidden.h"
#include "ui/pull_down_choice.h"
#include "ui/toolkit_state.h"

namespace app {

void runCurveMenu() {
  const graph::GraphWindow* window = graph::currentWindow();
  if (window == nullptr || window->currentCurve == nullptr) return;
  const ui::MenuDefinition& definition = curveMenuDefinition(
      curveMenuKindOf(window->xQuantity, window->yQuantity, window->currentCurve->fileName));
  const graph::MenuAnchor anchor =
      curveMenuAnchor(definition, ui::pointerX(ui::mouse()), ui::pointerY(ui::mouse()),
                      platform::machine().graphics.getMaxX());
  std::unique_ptr<ui::Menu> menu = ui::initPullDown(definition, anchor.x, anchor.y);
  menu->selected = menu->first();
  ui::toolkit().lastKey = 0;
  {
    // The block ends the hiding right after the drawing, before the user has to choose.
    const ui::PointerHidden pointerHidden;
    menu->draw();
  }
  if (const std::optional<int> command = ui::choosePullDownItem(menu))
    runCurveCommand(static_cast<CurveCommand>(*command));
}

}  // namespace app
