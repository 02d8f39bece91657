#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "ui/button.h"
#include "ui/menu_definition.h"
#include "ui/menu_item.h"
#include "ui/menu_layout.h"

namespace ui {

// A list of items built from a MenuDefinition in one of two layouts (MenuBar,
// PullDownMenu). The menu's own x and y are the anchor it was built at and width and height
// its total size; a pull-down's items lie above its anchor.
//
// A menu is drawn and hidden alternately any number of times; each draw saves the screen
// under its items and each hide puts it back. Open menus form a chain through their parent
// and child links (bar, pull-down, bar, …); the links do not own, and destroying a menu
// unlinks it from its parent.
class Menu : public Button {
 public:
  Menu(const MenuDefinition& definition, const MenuLayout& layout, int x, int y);
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  // Draws every item, then highlights the selected one (the cursor is set to it); shows the
  // pointer.
  void draw() override;
  // Puts back the screen under every item, in the reverse order of drawing; leaves the
  // pointer hidden.
  void hide() override;
  ~Menu() override;
  // press highlights the cursor item; the others act on the cursor item.
  void press() override;
  void release() override;
  void highlight() override;
  void unhighlight() override;
  // Arrow navigation on lastKey with wrap-around: Right/Up to the next item, Left/Down to the
  // previous one; the cursor item becomes the selected one.
  void handleKey() override;

  MenuItem* first() const { return items_.front().get(); }
  MenuItem* last() const { return items_.back().get(); }
  std::size_t itemCount() const { return items_.size(); }
  MenuItem& item(std::size_t position) const { return *items_[position]; }

  Menu* parent = nullptr;
  Menu* child = nullptr;
  // The item regarded as chosen; the one highlighted when the menu is drawn.
  MenuItem* selected = nullptr;
  // Working item: loops walk it over the items and the keys move it.
  MenuItem* cursor = nullptr;
  // Index of the last item; set by the bar layout only.
  int lastIndex = 0;

 private:
  std::vector<std::unique_ptr<MenuItem>> items_;
};

class MenuBar : public Menu {
 public:
  MenuBar(const MenuDefinition& definition, int x, int y);
};

class PullDownMenu : public Menu {
 public:
  PullDownMenu(const MenuDefinition& definition, int x, int y);
};

// Build a menu without drawing it: selected is the first item, cursor the last.
std::unique_ptr<Menu> initBar(const MenuDefinition& definition, int x, int y);
std::unique_ptr<Menu> initPullDown(const MenuDefinition& definition, int x, int y);

// Links submenu under parent as its open child, selects its first item and draws it.
void openSubmenu(Menu& parent, Menu& submenu);
// Hides the menu and then each of its parents up to the root.
void hideChain(Menu& menu);
// Draws the chain from menu down through the child links: each menu with an open child
// shows its selected item pressed, the innermost one its selected item highlighted.
void showChain(Menu& menu);
// Hides and destroys the menu; when it had a parent, the parent's selected item becomes its
// cursor and is drawn raised.
void closeSubmenu(std::unique_ptr<Menu>& menu);

}  // namespace ui
