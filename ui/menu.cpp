/*
 * Builds menus from captions and a computed layout, draws and hides them, moves the highlight with
 * the arrow keys and links open menus into chains. Highlighting and key handling go through
 * cursor: draw sets it back to selected, and handleKey copies it to selected after a move.
 * closeSubmenu hides a menu before destroying it, because the items that put the screen back die
 * with it.
 */
#include "ui/menu.h"

#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace ui {

Menu::Menu(const MenuDefinition& definition, const MenuLayout& layout, int x, int y)
    : Button(x, y, "") {
  width = layout.width;
  height = layout.height;
  const auto captions = definition.inUse();
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const ItemPlace& place = layout.items[i];
    items_.push_back(std::make_unique<MenuItem>(
        place.x, place.y, captions[i], static_cast<std::uint8_t>(i), definition.commands[i]));
    // The vector holds pointers, so its growth moves the owners and not the items, and these links
    // stay valid.
    if (i > 0) {
      items_[i - 1]->next = items_[i].get();
      items_[i]->prev = items_[i - 1].get();
    }
  }
  selected = first();
  cursor = last();
}

Menu::~Menu() {
  // The parent may have opened another child since, so its link is cleared only while it still
  // names this menu.
  if (parent != nullptr && parent->child == this) parent->child = nullptr;
  if (child != nullptr) child->parent = nullptr;
}

void Menu::draw() {
  const PointerHidden pointerHidden;
  for (const auto& entry : items_) entry->draw();
  cursor = selected;
  cursor->highlight();
}

void Menu::hide() {
  hidePointer(mouseState());
  // Last drawn, first put back: items that overlap (a "G" item, items clamped at the
  // screen edge) then leave nothing behind.
  for (auto entry = items_.rbegin(); entry != items_.rend(); ++entry) (*entry)->hide();
}

void Menu::press() {
  cursor->highlight();
}
void Menu::release() {
  cursor->release();
}
void Menu::highlight() {
  cursor->highlight();
}
void Menu::unhighlight() {
  cursor->unhighlight();
}

void Menu::handleKey() {
  // Up means next because pull-down items are stacked upward from item 0. With three items, Right
  // from item 2 finds no next and lands on item 0.
  if (toolkit().lastKey == keys::kRight || toolkit().lastKey == keys::kUp) {
    cursor->unhighlight();
    cursor = cursor->next != nullptr ? cursor->next : first();
    cursor->highlight();
  } else if (toolkit().lastKey == keys::kLeft || toolkit().lastKey == keys::kDown) {
    cursor->unhighlight();
    cursor = cursor->prev != nullptr ? cursor->prev : last();
    cursor->highlight();
  }
  selected = cursor;
}

MenuBar::MenuBar(const MenuDefinition& definition, int x, int y)
    : Menu(definition, barLayout(definition.inUse(), x, y), x, y) {
  lastIndex = static_cast<int>(itemCount()) - 1;
}

PullDownMenu::PullDownMenu(const MenuDefinition& definition, int x, int y)
    : Menu(definition, pullDownLayout(definition.inUse(), x, y), x, y) {}

std::unique_ptr<Menu> initBar(const MenuDefinition& definition, int x, int y) {
  return std::make_unique<MenuBar>(definition, x, y);
}

std::unique_ptr<Menu> initPullDown(const MenuDefinition& definition, int x, int y) {
  return std::make_unique<PullDownMenu>(definition, x, y);
}

void openSubmenu(Menu& parent, Menu& submenu) {
  parent.child = &submenu;
  submenu.parent = &parent;
  submenu.selected = submenu.first();
  submenu.draw();
}

void hideChain(Menu& menu) {
  for (Menu* m = &menu; m != nullptr; m = m->parent) m->hide();
}

void showChain(Menu& menu) {
  Menu* m = &menu;
  for (; m->child != nullptr; m = m->child) {
    m->draw();
    m->cursor = m->selected;
    // Menu::press would just highlight, so the item itself is pressed.
    m->cursor->press();
  }
  m->draw();
}

void closeSubmenu(std::unique_ptr<Menu>& menu) {
  if (!menu) return;
  menu->hide();
  // Read before the reset, which destroys the menu holding this link.
  Menu* parent = menu->parent;
  menu.reset();
  if (parent != nullptr) {
    parent->cursor = parent->selected;
    parent->release();
  }
}

}  // namespace ui
