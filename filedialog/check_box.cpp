/*
 * Draws a check box and keeps its two flags in step with the picture. Each change of state
 * repaints at once, so callers see to the pointer themselves.
 */
#include "filedialog/check_box.h"

#include "platform/graphics.h"
#include "ui/drawing.h"

namespace filedialog {

namespace {

constexpr int kMarkInset = 2;

}  // namespace

CheckBox::CheckBox(int x, int y, bool checked, bool enabled) : x(x), y(y) {
  clear();
  // Set after clear(), which drops the check. A disabled box keeps it without showing a mark.
  this->checked = checked;
  this->enabled = enabled;
  if (!enabled) {
    disable();
  } else if (checked) {
    check();
  }
}

void CheckBox::clear() {
  ui::drawPanel(x, y, x + width, y + height, platform::kWhite, false);
  checked = false;
}

void CheckBox::check() {
  checked = true;
  ui::drawPanel(x + kMarkInset, y + kMarkInset, x + width - kMarkInset, y + height - kMarkInset,
                platform::kBlack, false);
}

void CheckBox::disable() {
  ui::drawPanel(x, y, x + width, y + height, platform::kLightGrey, false);
  enabled = false;
}

void CheckBox::enable() {
  // Saved first, because clear() paints the white box and also resets checked.
  const bool mark = checked;
  clear();
  checked = mark;
  if (checked) check();
  enabled = true;
}

}  // namespace filedialog
