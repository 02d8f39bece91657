/*
 * Shows a pull-down menu at the pointer, waits for one command and runs it on the dialog. The
 * hooks given to the menu loop end it and record the choice through references to locals, so the
 * loop has to finish within chooseItem. The menu is hidden before the command is returned, which
 * lets an operation draw its own forms on the restored dialog.
 */
#include "filedialog/file_menu.h"
#include "ui/key_codes.h"

#include <optional>

#include "filedialog/file_manager_operations.h"
#include "filedialog/file_menu_layout.h"
#include "platform/machine.h"
#include "ui/input.h"
#include "ui/menu_loop.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace filedialog {

namespace {

using namespace ui::keys;

// Walks the linked items until null, so a menu with no items gives false.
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
  std::optional<FileMenuCommand> chosen;
  ui::MenuLoopHooks hooks;
  // Esc is handled in onKey below, which leaves with chosen still empty.
  hooks.leaveOnEsc = false;
  hooks.triggers = ui::HoldTriggers{ui::HitTest::kStrict, true, false, false};
  hooks.beforeScan = [&] {
    // A press beside the items leaves at once; one on an item stays in the loop.
    const bool beside =
        ui::buttonState(mouse) == 1 && !onAnyItem(*menu, ui::pointerX(mouse), ui::pointerY(mouse));
    return beside ? ui::MenuStep::kLeave : ui::MenuStep::kStay;
  };
  hooks.onKey = [&] {
    const std::uint8_t key = ui::toolkit().lastKey;
    if (key == kEsc) return ui::MenuStep::kLeave;
    if (key == kEnter) {
      // The one place that sets chosen; each other way out makes runFileMenu return without an
      // operation.
      chosen = menu->cursor->command<FileMenuCommand>();
      return ui::MenuStep::kLeave;
    }
    if (key == kUp || key == kDown) {
      ui::navigate(*menu);
      ui::showPointer(mouse);
    }
    return ui::MenuStep::kStay;
  };
  ui::runMenuLoop(*menu, hooks);
  // The click that ended the menu is not one for the dialog under it.
  ui::waitForButtonRelease(mouse);
  {
    // The inner block ends the hiding of the pointer as soon as the menu is gone.
    const ui::PointerHidden pointerHidden;
    menu->hide();
  }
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
