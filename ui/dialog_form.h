#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/image.h"
#include "ui/button.h"
#include "ui/form_node.h"

namespace ui {

// A container of controls (buttons, menus, list boxes, edit fields: anything of the Button
// family) under a blue title bar and a grey strip. The order in which controls are added
// is the Tab order; one control has the focus. The form owns its controls.
//
// A form is made, filled, drawn once, and closed once: closing puts the screen back and
// disposes of the controls.
class DialogForm {
 public:
  DialogForm(int x, int y, std::string_view caption);
  DialogForm(const DialogForm&) = delete;
  DialogForm& operator=(const DialogForm&) = delete;

  FormNode* firstNode() const { return nodes_.front().get(); }

  // The title bar and the strip begin one pixel left of x, the title bar one above y.
  int x = 0;
  int y = 0;
  // 0 when empty, 400 once a control is added; drawing takes 30 off.
  int width = 0;
  std::string caption;
  // The screen under the title bar and under the strip while the form is drawn.
  platform::Image titleImage;
  platform::Image stripImage;
  // While controls are added: the empty end node; once drawn: the focused control's node.
  FormNode* focusNode = nullptr;

 private:
  friend void addFormControl(DialogForm& form, std::unique_ptr<Button> control,
                             std::uint8_t identifier);
  friend void closeDialogForm(std::unique_ptr<DialogForm>& form);

  std::vector<std::unique_ptr<FormNode>> nodes_;
};

// Makes an empty form; draws nothing.
std::unique_ptr<DialogForm> initDialogForm(int x, int y, std::string_view caption);

// Appends an already made control with its identifier.
void addFormControl(DialogForm& form, std::unique_ptr<Button> control, std::uint8_t identifier);
// The same, handing back the control as what it is.
template <typename Control>
Control& addControl(DialogForm& form, std::unique_ptr<Control> control, std::uint8_t identifier) {
  Control& added = *control;
  addFormControl(form, std::move(control), identifier);
  return added;
}

// Draws the title bar (to x + 308 for a filled form), the strip (to x + 370) and every
// control; the first one has the focus and keeps its highlight, the others are shown
// unhighlighted.
void drawForm(DialogForm& form);
// Passes the focus to the next control, from the last back to the first.
void focusNext(DialogForm& form);
// Puts back the screen under the strip, each control and the title bar, and disposes of
// the form and its controls.
void closeDialogForm(std::unique_ptr<DialogForm>& form);

}  // namespace ui
