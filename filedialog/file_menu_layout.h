#pragma once

#include "filedialog/dialog_layout.h"
#include "ui/menu_definition.h"

namespace filedialog {

// The right-button menus of the dialog's lists and what their items are.
namespace file_menu {
constexpr int kDelete = 0;
constexpr int kRename = 1;
}  // namespace file_menu
namespace directory_menu {
constexpr int kMake = 0;
constexpr int kRename = 1;
constexpr int kDelete = 2;
}  // namespace directory_menu

const ui::MenuDefinition& fileMenuDefinition(bool forDirectory);

// The anchor of a menu opened at the pointer (px, py): the menu is moved left so that it ends
// at maxX, and down so that its items, stacked upward from the anchor, stay on the screen.
Place fileMenuAnchor(const ui::MenuDefinition& definition, int px, int py, int maxX);

}  // namespace filedialog
