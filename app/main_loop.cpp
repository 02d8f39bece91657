#include "app/main_loop.h"
#include "ui/key_codes.h"

#include "app/main_menu.h"
#include "app/shell_state.h"
#include "app/start_up.h"
#include "documents/unsaved_changes.h"
#include "export/picture_export.h"
#include "filedialog/file_dialog.h"
#include "graph/graph_interaction.h"
#include "graph/graph_session.h"
#include "parameters/curve_menu.h"
#include "platform/machine.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/menu_loop.h"
#include "ui/message_box.h"
#include "ui/toolkit_state.h"

namespace app {

namespace {

using namespace ui::keys;

using ui::mouse;

// Hands the pointer to the graph window while the bar is out of the way.
void runGraphWithBarHidden(ui::Menu& bar) {
  ui::hidePointer(mouse());
  bar.hide();
  ui::showPointer(mouse());
  graph::runGraphInteraction();
  ui::hidePointer(mouse());
  // The curve menu may have closed the last window: its picture must not stay behind.
  if (graph::session().noGraphWindows) showSplash();
  bar.draw();
  ui::showPointer(mouse());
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

// Polls until a key was read into lastKey or an item was activated (lastKey 13).
void pollBar(ui::Menu& bar) {
  for (;;) {
    if (ui::takeWaitingKey(bar)) return;
    const int buttons = ui::buttonState(mouse());
    if (buttons == 1 && !graph::session().noGraphWindows) runGraphWithBarHidden(bar);
    if (buttons == 3) showMemoryInfo();
    if (ui::pointerInside(*bar.cursor, ui::HitTest::kStrict)) {
      ui::hoverHighlight(bar);
      if (ui::holdItem(bar, ui::HitTest::kStrict,
                       [&](std::uint32_t enteredAt) { return activates(bar, enteredAt); })) {
        return;
      }
    }
    ui::advanceCursor(bar);
  }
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
      // With unsaved work the question about it is the only one.
      if (!documents::changedAmong(documents::allCurves()).empty()) {
        return documents::mayDropCurves(documents::allCurves());
      }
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

  // A close request ends the program here, once the loops it came through have unwound, unless
  // the user goes back to unsaved work.
  for (;;) {
    if (ui::toolkit().lastKey == kCtrlX || ui::closeRequested()) {
      if (documents::mayEndProgram()) return;
      ui::toolkit().lastKey = 0;
      bar.draw();
      ui::showPointer(mouse());
    }
    pollBar(bar);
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
        if (quit) return;
        ui::releaseCursorItem(bar);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace app
