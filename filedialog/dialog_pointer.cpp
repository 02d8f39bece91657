// The dialog's pointer scan: rows follow the resting pointer, clicks act as Enter, and the
// scroll buttons repeat while held.
#include "curve/path_split.h"
#include "filedialog/dialog_window.h"
#include "filedialog/file_menu.h"
#include "filedialog/preview.h"
#include "graph/graph_session.h"
#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/machine_access.h"
#include "ui/menu_loop.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace filedialog {

namespace {

constexpr std::int32_t kScrollRepeatMs = 170;

using ui::mouse;

// The row of the shown page under the pointer.
ui::ListItem* rowAt(const ui::ListBox& list, int px, int py) {
  for (ui::ListItem* item = list.pageTop; item != nullptr; item = item->next) {
    if (ui::pointsAt(*item, px, py)) return item;
    if (ui::endsPage(*item)) break;
  }
  return nullptr;
}

ui::MenuItem* itemAt(const ui::Menu& bar, int px, int py) {
  for (ui::MenuItem* item = bar.first(); item != nullptr; item = item->next) {
    if (ui::pointerInside(*item, px, py, ui::HitTest::kStrict)) return item;
  }
  return nullptr;
}

}  // namespace

void FileDialog::scanPointer() {
  const int px = ui::pointerX(mouse());
  const int py = ui::pointerY(mouse());
  trackPointedRow(*fileList_, px, py);
  trackPointedRow(*directoryList_, px, py);
  const int buttons = ui::buttonState(mouse());
  if (buttons == 2) openFileMenu(px, py);
  if (buttons != 1) return;
  for (ScrollButton& scrollButton : scrollButtons_) {
    if (ui::pointerInside(*scrollButton.button, px, py, ui::HitTest::kStrict)) {
      scroll(scrollButton);
      return;
    }
  }
  for (ui::FormNode* node = form_->firstNode(); node != nullptr && node->control;
       node = node->next) {
    if (clickOn(*node, px, py)) return;
  }
}

void FileDialog::trackPointedRow(ui::ListBox& list, int px, int py) {
  ui::ListItem* item = rowAt(list, px, py);
  if (item == list.pointedItem) return;
  list.pointedItem = item;
  if (item != nullptr) makeCurrentRow(list, *item);
}

void FileDialog::makeCurrentRow(ui::ListBox& list, ui::ListItem& item) {
  const ui::PointerHidden pointerHidden;
  list.unhighlight();
  list.cursor = &item;
  list.highlight();
  afterCursorMove(list);
}

void FileDialog::afterCursorMove(ui::ListBox& list) {
  const bool files = &list == fileList_;
  // A page turn draws the file list, which moves currentPath to its top row.
  if (files) keepSaveTarget();
  ui::selectListItem(list, mode() == DialogMode::save, showPreview);
  // The name box of the table mode names the table, never the highlighted file.
  if (files && mode() == DialogMode::table) {
    drawNameText();
  } else if (files && mode() != DialogMode::save) {
    const curve::PathParts parts = curve::splitPath(graph::session().currentPath);
    nameField_->valueText = std::string(parts.name) + std::string(parts.extension);
  }
}

// A left click on a control: a row of a list or an item of a bar is made current first;
// then the control takes the focus and acts as on Enter once the button is let go.
bool FileDialog::clickOn(ui::FormNode& node, int px, int py) {
  ui::Button& control = *node.control;
  const bool focused = form_->focusNode == &node;
  if (auto* list = dynamic_cast<ui::ListBox*>(&control)) {
    ui::ListItem* item = rowAt(*list, px, py);
    if (item == nullptr) return false;
    if (item != list->cursor) makeCurrentRow(*list, *item);
  } else if (auto* bar = dynamic_cast<ui::Menu*>(&control)) {
    ui::MenuItem* item = itemAt(*bar, px, py);
    if (item == nullptr) return false;
    ui::hidePointer(mouse());
    if (focused) bar->cursor->unhighlight();
    bar->cursor = bar->selected = item;
    if (focused) bar->cursor->highlight();
  } else if (!ui::pointerInside(control, px, py, ui::HitTest::kStrict)) {
    return false;
  }
  ui::toolkit().lastKey = ui::keys::kEnter;
  ui::waitForButtonRelease(mouse());
  focusNode(node);
  enter();
  return true;
}

// The right button on a row of a list: the row becomes current and, once the button is let
// go, the list's file menu opens there. An empty file list has no file to offer.
void FileDialog::openFileMenu(int px, int py) {
  for (ui::ListBox* list : {fileList_, directoryList_}) {
    ui::ListItem* item = rowAt(*list, px, py);
    if (item == nullptr) continue;
    if (item != list->cursor) makeCurrentRow(*list, *item);
    ui::waitForButtonRelease(mouse());
    const bool directories = list == directoryList_;
    if (!directories && item->dateText == ui::kNoDate) return;
    runFileMenu(*this, directories);
    return;
  }
}

void FileDialog::scroll(ScrollButton& scrollButton) {
  const auto step = [&] {
    const ui::PointerHidden pointerHidden;
    ui::toolkit().lastKey = scrollButton.arrow;
    scrollButton.list->handleKey();
    afterCursorMove(*scrollButton.list);
  };
  step();
  for (;;) {
    ui::delayMs(kScrollRepeatMs);
    if ((ui::buttonsHeld(mouse()) & 1) == 0) return;
    step();
  }
}

}  // namespace filedialog
