/*
 * Runs the survey's list, its two scroll buttons and the column panel by polling: each cycle reads
 * the pointer, lets the panel act, looks at one list row, then tries both buttons. The list's
 * cursor doubles as the row being looked at, so pointedItem remembers the highlighted row between
 * cycles. The row and button steps keep control while the pointer stays over their area, so one
 * cycle can last as long as the user hovers.
 */
#include "filedialog/survey_controls.h"

#include "platform/machine.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace filedialog {

using ui::mouse;

namespace {

constexpr int kListY = 5;
constexpr int kScrollX = 109;
constexpr int kScrollDownY = 107;
constexpr int kPanelX1 = 1, kPanelY1 = 5, kPanelX2 = 140, kPanelBottomGap = 5;
constexpr std::int32_t kRemoveDelayMs = 50;
constexpr std::int32_t kScrollRepeatMs = 70;

// The pointing area of a row: strictly inside x … x + 100 and y − 2 … y + 8 of its text.
struct RowArea {
  int x = 0;
  int y = 0;
  // The limits themselves are outside: with the text at y = 40, py from 39 to 47 counts.
  bool holds(int px, int py) const { return px > x && px < x + 100 && py > y - 2 && py < y + 8; }
};

bool over(const ui::Button& button, int px, int py) {
  return px > button.x && px < button.x + button.width + 6 && py > button.y && py < button.y + 20;
}

}  // namespace

SurveyControls::SurveyControls(int formX, std::string_view mask, ui::ListBoxSettings settings)
    : list_(initSurveyList("File List", formX, kListY, settings)),
      up_(std::make_unique<ui::Button>(formX + kScrollX, kListY, "\x1E")),
      down_(std::make_unique<ui::Button>(formX + kScrollX, kScrollDownY, "\x1F")) {
  // The panel is given *list_, so it can only be made once the list exists.
  panel_ = std::make_unique<ColumnPanel>(kPanelX1, kPanelY1, kPanelX2,
                                         platform::machine().graphics.getMaxY() - kPanelBottomGap,
                                         platform::kLightGrey, "List of Param", mask, *list_);
}

SurveyControls::~SurveyControls() {
  ui::hidePointer(mouse());
  panel_->closeColumnPanel();
  down_->hide();
  up_->hide();
  list_->hide();
}

void SurveyControls::draw() {
  redrawSurveyList(*list_);
  up_->draw();
  down_->draw();
}

void SurveyControls::pollSurveyControls() {
  const int px = ui::pointerX(mouse());
  const int py = ui::pointerY(mouse());
  panel_->pollEntries(px, py);
  pollListRow(px, py);
  pollScrollButton(*up_, 72);
  pollScrollButton(*down_, 80);
}

// The rows of the shown page are looked at one per cycle: the one under the pointer is
// highlighted, and the right button removes it from the list.
void SurveyControls::pollListRow(int px, int py) {
  SurveyFileList& list = *list_;
  const RowArea area{list.cursor->x, list.cursor->y};
  if (area.holds(px, py)) {
    {
      const ui::PointerHidden pointerHidden;
      ui::ListItem* row = list.cursor;
      // unhighlight is given no row and goes by the cursor, so the cursor visits the old row for
      // the call and is then put back.
      if (list.pointedItem != nullptr) {
        list.cursor = list.pointedItem;
        list.unhighlight();
        list.cursor = row;
      }
      list.highlight();
    }
    while (area.holds(ui::pointerX(mouse()), ui::pointerY(mouse()))) {
      list.pointedItem = list.cursor;
      if (ui::buttonState(mouse()) == 2) {
        removeFromSurveyList(list);
        ui::showPointer(mouse());
        // One file per click, however long the button is held.
        ui::waitForButtonRelease(mouse());
        ui::delayMs(kRemoveDelayMs);
      }
      ui::waitForInput();
    }
    // A removal changes the cursor, so pointedItem is taken from it again and does not go on
    // naming the removed row.
    list.pointedItem = list.cursor;
  }
  // Steps through the shown page and wraps to pageTop after its last row, so three rows take three
  // cycles to look at.
  if (list.cursor->next != nullptr && list.cursor->row != ui::kRowsPerPage - 1) {
    list.cursor = list.cursor->next;
  } else {
    list.cursor = list.pageTop;
  }
}

void SurveyControls::pollScrollButton(ui::Button& button, std::uint8_t arrow) {
  SurveyFileList& list = *list_;
  const auto pointerOver = [&] {
    return over(button, ui::pointerX(mouse()), ui::pointerY(mouse()));
  };
  if (!pointerOver()) return;
  ui::hidePointer(mouse());
  button.highlight();
  while (pointerOver()) {
    // pollListRow has moved the cursor on, so it goes back to the highlighted row before the key
    // is handled.
    if (list.pointedItem != nullptr) list.cursor = list.pointedItem;
    if (ui::buttonState(mouse()) != 1) {
      ui::waitForInput();
      continue;
    }
    ui::hidePointer(mouse());
    button.press();
    // A press scrolls at least once, then every 70 ms while the left button is held, even if the
    // pointer has left the button.
    do {
      ui::toolkit().lastKey = arrow;
      list.handleKey();
      ui::showPointer(mouse());
      ui::delayMs(kScrollRepeatMs);
    } while ((ui::buttonsHeld(mouse()) & 1) != 0);
    ui::hidePointer(mouse());
    button.release();
    button.highlight();
    list.pointedItem = list.cursor;
  }
  const ui::PointerHidden pointerHidden;
  button.unhighlight();
}

}  // namespace filedialog
