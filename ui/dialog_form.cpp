/*
 * Builds a form as a chain of nodes that ends in an empty one, draws it, passes the focus along it
 * and finally restores the screen. While controls are being added, focusNode is the empty node
 * that takes the next one; drawForm then moves it to the first node, so every control has to be
 * added before drawing. The two images taken while drawing are what closing puts back.
 */
#include "ui/dialog_form.h"

#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/machine_access.h"

namespace ui {

namespace {

constexpr int kFilledWidth = 400;
constexpr int kWidthCorrection = 30;
// The title bar stops this far short of the strip's right end.
constexpr int kTitleShortfall = 62;

}  // namespace

DialogForm::DialogForm(int x, int y, std::string_view caption)
    : x(x), y(y), caption(caption.substr(0, 20)) {
  nodes_.push_back(std::make_unique<FormNode>());
  focusNode = firstNode();
}

std::unique_ptr<DialogForm> initDialogForm(int x, int y, std::string_view caption) {
  return std::make_unique<DialogForm>(x, y, caption);
}

void addFormControl(DialogForm& form, std::unique_ptr<Button> control, std::uint8_t identifier) {
  FormNode& filled = *form.focusNode;
  filled.control = std::move(control);
  filled.identifier = identifier;
  form.width = kFilledWidth;
  // The vector holds pointers to the nodes, so the reference to the filled node stays valid even
  // if this append reallocates. Two controls make three nodes, the third one empty.
  FormNode& end = *form.nodes_.emplace_back(std::make_unique<FormNode>());
  filled.next = &end;
  end.prev = &filled;
  form.focusNode = &end;
}

void drawForm(DialogForm& form) {
  platform::Graphics& g = gfx();
  g.setLineStyle(platform::LineStyle::kSolid, platform::LineThickness::kNormal);
  // The change stays in the form, 400 becoming 370, so another draw would narrow both bars again.
  form.width -= kWidthCorrection;
  const int x = form.x;
  const int y = form.y;

  // Saved before the panel covers it, and with the panel's own corners, so that closing can
  // restore all of it.
  form.titleImage = g.getImage(x - 1, y - 1, x + form.width - kTitleShortfall, y + 16);
  drawPanel(x - 1, y - 1, x + form.width - kTitleShortfall, y + 16, platform::kBlue, true);
  g.setColor(platform::kYellow);
  drawText(x + 3, y + 3, platform::kYellow, form.caption);

  form.stripImage = g.getImage(x - 1, y + 20, x + form.width, y + 37);
  drawPanel(x - 1, y + 20, x + form.width, y + 37, platform::kLightGrey, true);

  FormNode* first = form.firstNode();
  // The loop begins at the second node because the first is drawn last; the empty end node stops
  // it.
  for (FormNode* node = first->next; node != nullptr && node->control; node = node->next) {
    node->control->draw();
    node->control->unhighlight();
  }
  form.focusNode = first;
  // Drawn last and not unhighlighted: its highlighted row or item marks the focus.
  if (first->control) first->control->draw();
}

void focusNext(DialogForm& form) {
  FormNode* node = form.focusNode;
  if (!node->control) return;
  node->control->unhighlight();
  form.focusNode = node->next;
  // An empty node here means the last control had the focus, so it wraps round. With a single
  // control that one is simply highlighted again.
  if (form.focusNode->control) {
    form.focusNode->control->highlight();
    return;
  }
  form.focusNode = form.firstNode();
  form.focusNode->control->unhighlight();
  form.focusNode->control->highlight();
}

void closeDialogForm(std::unique_ptr<DialogForm>& form) {
  if (!form) return;
  platform::Graphics& g = gfx();
  hidePointer(mouseState());
  g.putImage(form->x - 1, form->y + 20, form->stripImage, platform::PutOperation::kCopy);
  form->stripImage = {};
  for (auto& node : form->nodes_) {
    if (!node->control) continue;
    // The control has to be hidden while it still exists; the reset then disposes of it.
    node->control->hide();
    node->control.reset();
  }
  g.putImage(form->x - 1, form->y - 1, form->titleImage, platform::PutOperation::kCopy);
  // Leaves the caller's pointer null, so closing again returns at once.
  form.reset();
}

}  // namespace ui
