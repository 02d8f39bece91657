#include "ui/message_box.h"

#include "ui/info_box.h"
#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/menu_loop.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace ui {

MenuDefinition messageButtons(MessageKind kind) {
  switch (kind) {
    case MessageKind::kOk:
      return {{"Ok", Answer::accept}};
    case MessageKind::kOkCancel:
      return {{"Ok", Answer::accept}, {"Cancel", Answer::decline}};
    case MessageKind::kIsotermDeposition:
      return {{"Isoterm", Answer::accept}, {"Deposition", Answer::decline}};
    case MessageKind::kSaveDiscardCancel:
      return {{"Save", Answer::accept}, {"Discard", Answer::decline}, {"Cancel", Answer::back}};
  }
  return {{"Ok", Answer::accept}};
}

namespace {

// Draws the notice with its button row under it and puts the pointer just below the middle
// of the row, so that no button is under it at first.
Menu& drawMessageBox(std::string_view text, MessageKind kind, MessageBoxRecord& record) {
  const PointerHidden pointerHidden;
  showInfoBox(text, toolkit().infoBox);
  record.x = toolkit().infoBox.x;
  record.y = toolkit().infoBox.y;
  record.width = toolkit().infoBox.width;
  record.height = toolkit().infoBox.height;
  record.bar = initBar(messageButtons(kind), record.x + 50, record.y + record.height + 3);
  Menu& bar = *record.bar;
  bar.draw();
  setPointer(mouseState(), bar.x + bar.width / 2, bar.y + 12 + bar.height / 2);
  return bar;
}

}  // namespace

bool askMessageBox(std::string_view text, MessageKind kind, MessageBoxRecord& record) {
  return chooseMessageButton(text, kind, record) == Answer::accept;
}

Answer chooseMessageButton(std::string_view text, MessageKind kind, MessageBoxRecord& record) {
  MouseState& mouse = mouseState();
  Menu& bar = drawMessageBox(text, kind, record);

  // A loop left without a choice (a close request) goes back.
  Answer answer = Answer::back;
  MenuLoopHooks hooks;
  // The loop ends only on a choice made here; an Esc left in lastKey by an earlier loop
  // must not answer the question.
  hooks.leaveOnEsc = false;
  hooks.onKey = [&bar, &mouse, &answer] {
    switch (toolkit().lastKey) {
      case keys::kLeft:
      case keys::kRight:
        navigate(bar);
        break;
      case keys::kEsc:
        flushKeyboard();
        toolkit().lastKey = keys::kNeutral;
        answer = Answer::back;
        return MenuStep::kLeave;
      case keys::kEnter:
        pressCursorItem(bar);
        toolkit().lastKey = keys::kNeutral;
        answer = bar.cursor->command<Answer>();
        return MenuStep::kLeave;
      default:
        break;
    }
    showPointer(mouse);
    return MenuStep::kStay;
  };
  runMenuLoop(bar, hooks);
  return answer;
}

void closeMessageBox(MessageBoxRecord& record) {
  {
    const PointerHidden pointerHidden;
    closeInfoBox(toolkit().infoBox);
    if (record.bar) record.bar->hide();
  }
  record.bar.reset();
}

}  // namespace ui
