#include "app/main_loop.h"
#include "ui/key_codes.h"

#include "app/curve_menu.h"
#include "app/graph_interaction.h"
#include "app/main_menu.h"
#include "app/shell_state.h"
#include "app/start_up.h"
#include "app/unsaved_changes.h"
#include "export/picture_export.h"
#include "filedialog/file_dialog.h"
#include "graph/graph_session.h"
#include "platform/machine.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/menu_loop.h"
#include "ui/message_box.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace app {

namespace {

using namespace ui::keys;

using ui::mouse;

// Hands the pointer to the graph window while the bar is out of the way.
void runGraphWithBarHidden(ui::Menu& bar) {
  {
    const ui::PointerHidden pointerHidden;
    bar.hide();
  }
  app::runGraphInteraction();
  const ui::PointerHidden pointerHidden;
  // The curve menu may have closed the last window: its picture must not stay behind.
  if (graph::session().noGraphWindows) showSplash();
  bar.draw();
}

// Ctrl+X, or a close request once the loops it came through have unwound, ends the program.
bool endsProgram() {
  return ui::toolkit().lastKey == kCtrlX || ui::closeRequested();
}

// Whether the item the pointer rests on is activated now. "Exit" needs a click or Enter;
// the other entries also open when the pointer rests on them.
bool activates(const ui::Menu& bar, std::uint32_t enteredAt) {
  const bool leftDown = ui::buttonState(mouse()) == 1;
  const bool rested = ui::restExpired(enteredAt, ui::ticksNow());
  if (bar.cursor->command<MainCommand>() != MainCommand::exit)
    return leftDown || rested || ui::toolkit().lastKey == kEnter;
  if (!(leftDown || rested || ui::toolkit().lastKey == kEnter)) return false;
  ui::toolkit().lastKey = ui::readKeyNow();
  return ui::buttonState(mouse()) == 1 || ui::toolkit().lastKey == kEnter;
}

// A click hands the pointer to the graph window; both buttons show the memory notice.
ui::MenuStep passBeyondBar(ui::Menu& bar) {
  const int buttons = ui::buttonState(mouse());
  if (buttons == 1 && !graph::session().noGraphWindows) runGraphWithBarHidden(bar);
  if (buttons == 3) showMemoryInfo();
  return ui::MenuStep::kStay;
}

// The key in lastKey (or the Enter of an activated entry); leaves when the program is to end.
ui::MenuStep actOnBarKey(ui::Menu& bar) {
  switch (ui::toolkit().lastKey) {
    case 'm':
      showMemoryInfo();
      break;
    case kLeft:
    case kRight:
      ui::navigate(bar);
      ui::showPointer(mouse());
      break;
    case kEnter: {
      ui::pressCursorItem(bar);
      const bool quit = runMainMenuCommand(bar.cursor->command<MainCommand>());
      if (quit) return ui::MenuStep::kLeave;
      ui::releaseCursorItem(bar);
      break;
    }
    default:
      break;
  }
  return endsProgram() ? ui::MenuStep::kLeave : ui::MenuStep::kStay;
}

}  // namespace

bool runMainMenuCommand(MainCommand command) {
  switch (command) {
    case MainCommand::file:
      runFileMenu();
      return false;
    case MainCommand::calibrate:
      runCalibrateMenu();
      return false;
    case MainCommand::exit: {
      // With unsaved work the question about it, asked as the program ends, is the only one.
      if (!changedAmong(allCurves()).empty()) return true;
      ui::MessageBoxRecord record;
      const bool quit =
          ui::askMessageBox("Do you wish to quit ?", ui::MessageKind::kOkCancel, record);
      ui::closeMessageBox(record);
      return quit;
    }
  }
  return false;
}

void runMainLoop() {
  ShellState& state = shell();
  auto& g = platform::machine().graphics;
  state.mainMenu = ui::initBar(ui::MenuDefinition{{"File", MainCommand::file},
                                                  {"Calibrate", MainCommand::calibrate},
                                                  {"Exit", MainCommand::exit}},
                               2, g.getMaxY() - 20);
  ui::Menu& bar = *state.mainMenu;
  bar.selected = bar.first();
  bar.draw();
  ui::showPointer(mouse());
  state.memoryBaseline = platform::machine().files.freeHeap();

  ui::MenuLoopHooks hooks;
  hooks.leaveOnEsc = false;
  hooks.trigger = [&bar](std::uint32_t enteredAt) { return activates(bar, enteredAt); };
  hooks.beforeScan = [&bar] { return passBeyondBar(bar); };
  hooks.onKey = [&bar] { return actOnBarKey(bar); };
  // Leaving the loop ends the program unless the user goes back to unsaved work.
  for (;;) {
    if (!endsProgram()) ui::runMenuLoop(bar, hooks);
    if (mayEndProgram()) return;
    ui::toolkit().lastKey = 0;
    bar.draw();
    ui::showPointer(mouse());
  }
}

}  // namespace app
