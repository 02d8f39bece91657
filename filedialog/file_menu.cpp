#include "filedialog/file_menu.h"
#include "ui/key_codes.h"

#include <optional>

#include "filedialog/file_manager_operations.h"
#include "filedialog/file_menu_layout.h"
#include "platform/machine.h"
#include "ui/input.h"
#include "ui/menu_loop.h"
#include "ui/toolkit_state.h"

namespace filedialog {

namespace {

using namespace ui::keys;

bool onAnyItem(const ui::Menu& menu, int px, int py) {
  for (ui::MenuItem* item = menu.first(); item != nullptr; item = item->next) {
    if (ui::pointerInside(*item, px, py, ui::HitTest::kStrict)) return true;
  }
  return false;
}

// Runs the menu at the pointer; the command of the chosen item, or nothing.
std::optional<FileMenuCommand> chooseItem(const ui::MenuDefinition& definition) {
  ui::MouseState& mouse = ui::mouseState();
  const Place at = fileMenuAnchor(definition, ui::pointerX(mouse), ui::pointerY(mouse),
                                  platform::machine().graphics.getMaxX());
  auto menu = ui::initPullDown(definition, at.x, at.y);
  menu->selected = menu->first();
  menu->draw();
  const ui::HoldTriggers click{ui::HitTest::kStrict, true, false, false};
  std::optional<FileMenuCommand> chosen;
  for (;;) {
    if (ui::takeWaitingKey(*menu)) {
      if (ui::toolkit().lastKey == kEsc) break;
      if (ui::toolkit().lastKey == kEnter) {
        chosen = menu->cursor->command<FileMenuCommand>();
        break;
      }
      if (ui::toolkit().lastKey == kUp || ui::toolkit().lastKey == kDown) {
        ui::navigate(*menu);
        ui::showPointer(mouse);
      }
      continue;
    }
    if (ui::buttonState(mouse) == 1 &&
        !onAnyItem(*menu, ui::pointerX(mouse), ui::pointerY(mouse))) {
      break;
    }
    if (ui::scanItem(*menu, click)) {
      chosen = menu->cursor->command<FileMenuCommand>();
      break;
    }
  }
  // The click that ended the menu is not one for the dialog under it.
  ui::waitForButtonRelease(mouse);
  ui::hidePointer(mouse);
  menu->hide();
  ui::showPointer(mouse);
  return chosen;
}

}  // namespace

void runFileMenu(FileDialog& dialog, bool forDirectory) {
  const std::optional<FileMenuCommand> chosen = chooseItem(fileMenuDefinition(forDirectory));
  if (!chosen) return;
  switch (*chosen) {
    case FileMenuCommand::deleteFile:
      deleteHighlightedFile(dialog);
      break;
    case FileMenuCommand::renameFile:
      renameHighlightedFile(dialog);
      break;
    case FileMenuCommand::makeDirectory:
      makeDirectoryHere(dialog);
      break;
    case FileMenuCommand::renameDirectory:
      renameHighlightedDirectory(dialog);
      break;
    case FileMenuCommand::removeDirectory:
      removeHighlightedDirectory(dialog);
      break;
  }
}

}  // namespace filedialog
