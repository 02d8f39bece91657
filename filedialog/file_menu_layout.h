#pragma once

#include "filedialog/dialog_layout.h"
#include "ui/menu_definition.h"

namespace filedialog {

// The commands of the right-button menus of the dialog's lists.
enum class FileMenuCommand {
  deleteFile,
  renameFile,
  makeDirectory,
  renameDirectory,
  removeDirectory,
};

// The file list's menu ("Delete", "Rename") or the directory list's ("Make", "Rename",
// "Delete").
const ui::MenuDefinition& fileMenuDefinition(bool forDirectory);

// The anchor of a menu opened at the pointer (px, py): the menu is moved left so that it ends
// at maxX, and down so that its items, stacked upward from the anchor, stay on the screen.
Place fileMenuAnchor(const ui::MenuDefinition& definition, int px, int py, int maxX);

}  // namespace filedialog
