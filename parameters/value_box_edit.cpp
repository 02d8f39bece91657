/*
 * Runs the mouse loop over one field's value box, highlighting it, opening the line editor on a
 * press and reporting each result to the caller.
 */
#include "parameters/value_box_edit.h"

#include "ui/edit_line.h"
#include "ui/input.h"

namespace parameters {

namespace {

// The edges are excluded: with x 100, unit width 8, 10 label and 5 value characters, px must lie
// between 188 and 232.
bool inValueBox(const ui::EditField& f, int px, int py) {
  const int u = f.unitWidth;
  const int a = f.labelChars;
  const int v = f.valueChars;
  return f.x + u * a + 8 < px && px < f.x + u * a + u * v + 12 && f.y < py && py < f.y + 14;
}

}  // namespace

void editWhilePointerOnValue(ui::EditField& field, const std::function<void(bool)>& afterEdit) {
  ui::MouseState& mouse = ui::mouseState();
  const auto pointerIn = [&] {
    return inValueBox(field, ui::pointerX(mouse), ui::pointerY(mouse));
  };
  if (!pointerIn()) return;
  field.highlight();
  ui::showPointer(mouse);
  while (pointerIn()) {
    if (ui::buttonState(mouse) != 1) {
      ui::waitForInput();
      continue;
    }
    field.unhighlight();
    // The editor finishes before afterEdit is called, and cancelled edits are reported too, as
    // false.
    afterEdit(ui::editLine(field.valueX(), field.valueY(), field.valueChars, field.valueText));
    ui::showPointer(mouse);
  }
  field.unhighlight();
  ui::showPointer(mouse);
}

}  // namespace parameters
