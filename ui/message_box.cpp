#include "ui/message_box.h"

#include "ui/info_box.h"
#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/menu_loop.h"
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

bool askMessageBox(std::string_view text, MessageKind kind, MessageBoxRecord& record) {
  return chooseMessageButton(text, kind, record) == Answer::accept;
}

Answer chooseMessageButton(std::string_view text, MessageKind kind, MessageBoxRecord& record) {
  MouseState& mouse = mouseState();
  hidePointer(mouse);
  showInfoBox(text, toolkit().infoBox);
  record.x = toolkit().infoBox.x;
  record.y = toolkit().infoBox.y;
  record.width = toolkit().infoBox.width;
  record.height = toolkit().infoBox.height;
  record.bar = initBar(messageButtons(kind), record.x + 50, record.y + record.height + 3);
  Menu& bar = *record.bar;
  bar.draw();
  // Just below the middle of the row, so that no button is under the pointer at first.
  setPointer(mouse, bar.x + bar.width / 2, bar.y + 12 + bar.height / 2);
  showPointer(mouse);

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
  MouseState& mouse = mouseState();
  hidePointer(mouse);
  closeInfoBox(toolkit().infoBox);
  if (record.bar) record.bar->hide();
  showPointer(mouse);
  record.bar.reset();
}

}  // namespace ui
