#include "app/main_menu.h"
#include "ui/key_codes.h"

#include "app/file_commands.h"
#include "app/graph_interaction.h"
#include "app/shell_state.h"
#include "app/start_up.h"
#include "app/time_scale.h"
#include "graph/graph_session.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/menu_loop.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace app {

namespace {

using namespace ui::keys;

using ui::mouse;
ui::Menu& mainBar() {
  return *shell().mainMenu;
}
// Builds a pull-down anchored at the main bar's cursor item and opens it from the bar.
std::unique_ptr<ui::Menu> openPullDown(const ui::MenuDefinition& definition) {
  ui::Menu& bar = mainBar();
  auto menu = ui::initPullDown(definition, bar.cursor->x, bar.cursor->y);
  ui::openSubmenu(bar, *menu);
  return menu;
}

// With a graph window open a click outside the menus goes to the graph, with the open menu
// chain out of the way meanwhile.
void runGraphUnderChain(ui::Menu& innermost) {
  {
    const ui::PointerHidden pointerHidden;
    ui::hideChain(innermost);
  }
  app::runGraphInteraction();
  ui::hidePointer(mouse());
  // The last window may have been closed from its curve menu: its picture goes with it.
  if (graph::session().noGraphWindows) showSplash();
  ui::showChain(mainBar());
}

// The pointer has reached another entry of the main bar than the selected one.
bool pointerOnOtherBarEntry(ui::HitTest test) {
  ui::Menu& bar = mainBar();
  const bool other = ui::pointerInside(*bar.cursor, test) && bar.cursor != bar.selected;
  ui::advanceCursor(bar);
  return other;
}

// The pull-down is left for the bar: its entry is shown raised again.
void releaseBarSelection() {
  mainBar().selected->release();
}

// The part of a pull-down's pass that looks beyond its own items. A click hands the pointer
// to the graph window, or closes the pull-down when there is none; so does reaching another
// entry of the main bar. True when the pull-down is to close.
bool pullDownLeaves(ui::Menu& menu, ui::HitTest barTest) {
  if (ui::leftButtonOnly()) {
    if (graph::session().noGraphWindows) {
      releaseBarSelection();
      return true;
    }
    runGraphUnderChain(menu);
  }
  if (pointerOnOtherBarEntry(barTest)) {
    releaseBarSelection();
    return true;
  }
  return false;
}

void closePullDown(std::unique_ptr<ui::Menu>& menu) {
  mainBar().cursor = mainBar().selected;
  menu->hide();
  menu.reset();
}

// Runs one command of a pull-down between its pressed and released look.
template <class Command>
void runItem(ui::Menu& menu, Command&& command) {
  ui::pressCursorItem(menu);
  command();
  ui::releaseCursorItem(menu);
}

void runTimeScaleBar(ui::Menu& calibrate) {
  // The bar opens to the right of "Time Scale".
  const ui::MenuItem& timeScale = *calibrate.cursor;
  auto bar = ui::initBar(ui::MenuDefinition{{"second", TimeUnitCommand::second},
                                            {"minute", TimeUnitCommand::minute},
                                            {"hour", TimeUnitCommand::hour},
                                            {"hh:mm:ss", TimeUnitCommand::clock}},
                         timeScale.x + timeScale.width + 3, timeScale.y);
  ui::openSubmenu(calibrate, *bar);
  ui::MenuLoopHooks hooks;
  hooks.triggers = ui::HoldTriggers{ui::HitTest::kStrict, true, false, false};
  hooks.beforeScan = [&calibrate] {
    if (ui::leftButtonOnly() && !graph::session().noGraphWindows) {
      calibrate.selected->release();
      return ui::MenuStep::kLeave;
    }
    return pointerOnOtherBarEntry(ui::HitTest::kStrict) ? ui::MenuStep::kLeave
                                                        : ui::MenuStep::kStay;
  };
  hooks.onKey = [&bar] {
    switch (ui::toolkit().lastKey) {
      case kLeft:
      case kRight:
        ui::navigate(*bar);
        ui::showPointer(mouse());
        break;
      case kUp:
      case kDown:
        // Up and Down leave the bar and move the main bar's selection: Up to the next
        // entry, Down to the previous one, as the bar's own arrow rule has them.
        ui::closeAndStep(bar, mainBar());
        return ui::MenuStep::kLeave;
      case kEnter:
        runItem(*bar, [&] {
          setTimeUnit(bar->cursor->command<TimeUnitCommand>());
          if (!graph::session().noGraphWindows) applyTimeUnit(*bar);
        });
        break;
      default:
        break;
    }
    return ui::MenuStep::kStay;
  };
  ui::runMenuLoop(*bar, hooks);
  // An arrow that stepped to the main bar has closed the bar already.
  if (!bar) return;
  bar->hide();
  bar.reset();
}

}  // namespace

void runFileMenu() {
  using app::FileCommand;
  auto menu = openPullDown(ui::MenuDefinition{{"Open", FileCommand::open},
                                              {"Save", FileCommand::save},
                                              {"Save as", FileCommand::saveAs},
                                              {"Close all", FileCommand::closeAll},
                                              {"Table of", FileCommand::tableOf}});
  ui::MenuLoopHooks hooks;
  hooks.triggers = ui::HoldTriggers{ui::HitTest::kWidened, true, false, false};
  hooks.beforeScan = [&menu] {
    return pullDownLeaves(*menu, ui::HitTest::kWidened) ? ui::MenuStep::kLeave
                                                        : ui::MenuStep::kStay;
  };
  hooks.onKey = [&menu] {
    switch (ui::toolkit().lastKey) {
      case kUp:
      case kDown:
        ui::navigate(*menu);
        ui::showPointer(mouse());
        break;
      case kLeft:
      case kRight:
        ui::closeAndStep(menu, mainBar());
        return ui::MenuStep::kLeave;
      case kEnter:
        runItem(*menu, [&] { app::runFileCommand(menu->cursor->command<FileCommand>(), *menu); });
        break;
      default:
        break;
    }
    return ui::MenuStep::kStay;
  };
  ui::runMenuLoop(*menu, hooks);
  // An arrow that stepped to the main bar has closed the pull-down already.
  if (menu) closePullDown(menu);
}

void runCalibrateMenu() {
  auto menu = openPullDown(ui::MenuDefinition{"Time Scale"});
  // The item answers the mouse only where a time axis can be rescaled.
  const auto timeScaleUsable = [] {
    return !graph::session().noGraphWindows && currentWindowShowsTime();
  };
  ui::MenuLoopHooks hooks;
  hooks.triggers.hitTest = ui::HitTest::kStrict;
  hooks.trigger = [&timeScaleUsable](std::uint32_t enteredAt) {
    return timeScaleUsable() &&
           (ui::leftButtonOnly() || ui::restExpired(enteredAt, ui::ticksNow()));
  };
  hooks.beforeScan = [&menu] {
    return pullDownLeaves(*menu, ui::HitTest::kStrict) ? ui::MenuStep::kLeave : ui::MenuStep::kStay;
  };
  hooks.onKey = [&menu] {
    switch (ui::toolkit().lastKey) {
      case kUp:
      case kDown:
        ui::navigate(*menu);
        ui::showPointer(mouse());
        break;
      case kLeft:
      case kRight:
        ui::closeAndStep(menu, mainBar());
        return ui::MenuStep::kLeave;
      case kEnter:
        runItem(*menu, [&] { runTimeScaleBar(*menu); });
        break;
      default:
        break;
    }
    return ui::MenuStep::kStay;
  };
  ui::runMenuLoop(*menu, hooks);
  // An arrow that stepped to the main bar has closed the pull-down already.
  if (menu) closePullDown(menu);
  ui::toolkit().lastKey = kNeutral;
  ui::flushKeyboard();
}

}  // namespace app
