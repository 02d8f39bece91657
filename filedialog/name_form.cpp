#include "filedialog/name_form.h"

#include "ui/edit_line.h"
#include "ui/field_group.h"
#include "ui/input.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace filedialog {

namespace {

// Room for the label "New Name" and for a name with its extension.
constexpr int kLabelChars = 8;
constexpr int kValueChars = 12;

}  // namespace

std::optional<std::string> askNameInForm(std::string_view title, int x, int y,
                                         std::string_view label, std::string_view text) {
  ui::MouseState& mouse = ui::mouseState();
  ui::FieldGroup form(title, x, y, label, 0.0, 1, kLabelChars, kValueChars, 1, ' ');
  ui::EditField& field = form.first();
  field.valueText = std::string(text);
  bool confirmed = false;
  {
    const ui::PointerHidden pointerHidden;
    form.draw();
    confirmed = ui::editLine(field.valueX(), field.valueY(), kValueChars, text);
    // A click that confirmed must not reach the dialog under the form.
    ui::waitForButtonRelease(mouse);
    if (confirmed) field.valueText = ui::toolkit().editResult;
    form.hide();
  }
  if (!confirmed) return std::nullopt;
  return ui::toolkit().editResult;
}

}  // namespace filedialog
