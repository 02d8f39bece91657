/*
 * Runs the parameter form as a modal dialog around a menu loop on the Ok/Cancel bar. Each pass of
 * the loop looks at the toggle, then at one field of the form, then steps to the next field, while
 * keys go to actOnKey. Confirmed edits are committed to the curve at once, so the state saved at
 * the start is what lets Cancel and Esc undo them. The last key in the toolkit state is shared by
 * the loop, the line editor and the barrier dialog, and is cleared where a key must not reach the
 * form.
 */
#include "parameters/parameter_editor.h"

#include <array>
#include <memory>
#include <string>

#include "graph/curve_display.h"
#include "graph/window_redraw.h"
#include "parameters/barrier_move_mode.h"
#include "parameters/parameter_commit.h"
#include "parameters/parameter_refit.h"
#include "parameters/value_box_edit.h"
#include "ui/edit_line.h"
#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/machine_access.h"
#include "ui/menu.h"
#include "ui/menu_loop.h"
#include "ui/message_box.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace parameters {

using ui::mouse;

namespace {

namespace keys = ui::keys;

constexpr int kPauseMs = 50;

// Serves one run. It only refers to the window, curve and form, which must outlive it.
class ParameterEditor {
 public:
  ParameterEditor(graph::GraphWindow& window, curve::Curve& curve, ParameterWindow& form)
      : window_(window), curve_(curve), form_(form) {}

  void run();

 private:
  void trackToggle();
  void trackField();
  void advance();
  // Acts on the key in lastKey; true when the editor is done.
  bool actOnKey();
  void redrawAllFields();
  void putBack();

  graph::GraphWindow& window_;
  curve::Curve& curve_;
  ParameterWindow& form_;
  std::unique_ptr<ui::Menu> bar_;
  // Set by "Ok" alone; decides whether the plot is redrawn after the form is gone.
  bool confirmed_ = false;
  // What the commits change, as it was when the editor opened. Committing the restored texts
  // alone would store the numbers rounded to the decimals the form shows.
  curve::ExperimentHeader savedHeader_;
  float savedSubphaseTemperature_ = 0;
  float savedSubstrateArea_ = 0;
  std::array<std::string, curve::kAllTexts> savedTexts_;
};

void ParameterEditor::run() {
  // Everything is saved before the loop starts, because the first confirmed edit already changes
  // the curve.
  form_.saveFieldTexts();
  savedHeader_ = curve_.header;
  savedSubphaseTemperature_ = curve_.subphaseTemperature;
  savedTexts_ = curve_.texts;
  if (curve_.depositionList) savedSubstrateArea_ = curve_.depositionList->defaultSubstrateArea;
  const ui::FieldGroup& commentary = form_.lastGroup();
  bar_ = ui::initBar(ui::messageButtons(ui::MessageKind::kOkCancel), commentary.width - 114,
                     commentary.y + commentary.height + 7);
  {
    const ui::PointerHidden pointerHidden;
    drawParameterWindow(form_);
    bar_->draw();
  }
  bar_->selected = bar_->cursor = bar_->first();
  // The field scan starts at the first field of the first group; advance moves it on from there.
  form_.cursorGroup = 0;
  ui::FieldGroup& first = form_.firstGroup();
  first.cursor = first.selected = &first.first();

  ui::toolkit().lastKey = 0;
  ui::MenuLoopHooks hooks;
  hooks.triggers = ui::HoldTriggers{ui::HitTest::kWidened};
  hooks.beforeScan = [this] {
    trackToggle();
    return ui::MenuStep::kStay;
  };
  hooks.afterScan = [this] {
    trackField();
    advance();
  };
  hooks.onKey = [this] { return actOnKey() ? ui::MenuStep::kLeave : ui::MenuStep::kStay; };
  ui::runMenuLoop(*bar_, hooks);

  ui::hidePointer(mouse());
  // actOnKey has no case for Esc, so the edits are put back here; Cancel has done so already.
  if (ui::toolkit().lastKey == keys::kEsc) putBack();
  bar_->hide();
  bar_.reset();
  hideParameterWindow(form_);
  if (confirmed_) {
    graph::hideChildWindows(curve_);
    graph::redrawWindow(window_);
  }
}

// Clearing the edit marks matters: a commit reads numbers only from marked fields, and a mark left
// on a restored text would store its rounded number over the exact one.
void ParameterEditor::putBack() {
  form_.restoreFieldTexts();
  form_.forgetEdits();
  curve_.header = savedHeader_;
  curve_.subphaseTemperature = savedSubphaseTemperature_;
  curve_.texts = savedTexts_;
  if (curve_.depositionList) curve_.depositionList->defaultSubstrateArea = savedSubstrateArea_;
}

bool ParameterEditor::actOnKey() {
  switch (ui::toolkit().lastKey) {
    case keys::kLeft:
    case keys::kRight:
      ui::navigate(*bar_);
      ui::showPointer(mouse());
      return false;
    case keys::kEnter:
      ui::pressCursorItem(*bar_);
      // The commit comes before the refit, so the window is fitted to the values just taken from
      // the form.
      if (bar_->cursor->command<ui::Answer>() == ui::Answer::accept) {
        confirmed_ = true;
        commitParameters(curve_, form_);
        refitAfterParameters(window_, curve_,
                             showsTroughAreaOverTime(window_) && !curve_.isHysteresis);
      } else {
        putBack();
      }
      return true;
    default:
      ui::releaseCursorItem(*bar_);
      return false;
  }
}

// Keeps control while the pointer is on the toggle, so no field is scanned meanwhile. Switching
// off clears the mode directly; switching on shows the toggle as on, asks the dialog, and takes it
// back if the dialog answers false.
void ParameterEditor::trackToggle() {
  ToggleButton& toggle = form_.modeToggle;
  const auto pointerOn = [&] {
    return toggle.holdsPointer(ui::pointerX(mouse()), ui::pointerY(mouse()));
  };
  if (!pointerOn()) return;
  toggle.highlight();
  ui::showPointer(mouse());
  while (pointerOn()) {
    if (ui::buttonsHeld(mouse()) != 1) {
      ui::waitForInput();
      continue;
    }
    {
      const ui::PointerHidden pointerHidden;
      if (toggle.on) {
        toggle.on = false;
        toggle.draw();
        barrierSettings().barrierMoveMode = false;
      } else {
        toggle.on = true;
        toggle.draw();
        if (!askBarrierMoveMode()) {
          toggle.on = false;
          toggle.draw();
        }
        // An Esc that left the dialog was the dialog's.
        ui::toolkit().lastKey = 0;
      }
    }
    ui::delayMs(kPauseMs);
    // One press switches once: a button still held after the pause would switch the toggle
    // back, and switched off it would open the dialog again.
    ui::waitForButtonRelease(mouse());
  }
  toggle.unhighlight();
  ui::showPointer(mouse());
}

// Handles the one field the scan stands on; the callback does its work when an edit in the value
// box ends.
void ParameterEditor::trackField() {
  ui::FieldGroup& group = *form_.groups()[form_.cursorGroup];
  ui::EditField& field = *group.cursor;
  editWhilePointerOnValue(field, [&](bool confirmed) {
    if (confirmed) {
      // The comparison must precede the assignment below. A text confirmed unchanged is not
      // marked, so a value of 1.234 shown as 1.23 stays 1.234.
      if (field.valueText != ui::toolkit().editResult) form_.noteEdited(field);
      field.valueText = ui::toolkit().editResult;
      commitParameters(curve_, form_);
      redrawAllFields();
    }
    // The line editor ends on Esc in lastKey, whether it confirmed or was left with Esc; that
    // Esc was the line editor's and must not end the form and put back every edit.
    ui::toolkit().lastKey = 0;
  });
}

// A commit can rewrite fields other than the edited one, such as the clocks or the largest area,
// so the whole form is gone through.
void ParameterEditor::redrawAllFields() {
  for (const auto& group : form_.groups()) {
    for (const auto& f : group->fields()) f->unhighlight();
  }
}

// Takes one field from each group in turn: the group's own cursor moves on, then the next group
// follows. With 7 groups, cursorGroup runs from 0 to 6 and returns to 0, where the scan meets that
// group's next field.
void ParameterEditor::advance() {
  ui::FieldGroup& group = *form_.groups()[form_.cursorGroup];
  group.cursor = &group.fieldAfter(*group.cursor);
  form_.cursorGroup = form_.cursorGroup + 1 < form_.groups().size() ? form_.cursorGroup + 1 : 0;
}

}  // namespace

void runParameterEditor(graph::GraphWindow& window, curve::Curve& curve, ParameterWindow& form) {
  ParameterEditor(window, curve, form).run();
}

}  // namespace parameters
