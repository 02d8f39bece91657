#pragma once

#include <memory>
#include <string_view>

#include "ui/menu.h"

namespace ui {

// The button rows a MessageBox can have; the first button answers true.
enum class MessageKind {
  kOk = 1,                 // "Ok"
  kOkCancel = 2,           // "Ok", "Cancel"
  kIsotermDeposition = 4,  // "Isoterm", "Deposition"
  kSaveDiscardCancel = 8,  // "Save", "Discard", "Cancel"
};

// The commands of a button row: the first button accepts, the second declines, a third
// goes back without doing either.
enum class Answer { accept, decline, back };

// What the caller of a MessageBox keeps until it closes it: the box rectangle and the
// button row under it.
struct MessageBoxRecord {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::unique_ptr<Menu> bar;
};

// The captions of a kind's button row, with their answers.
MenuDefinition messageButtons(MessageKind kind);

// Shows text in the shared infoBox with the kind's buttons below it and runs until a button
// is chosen by a click or Enter, or Esc is pressed. Answers true for the first button,
// false for the second and for Esc; leaves lastKey 10. The box stays on the screen (the
// chosen button drawn pressed) until closeMessageBox.
bool askMessageBox(std::string_view text, MessageKind kind, MessageBoxRecord& record);
// The same box, answering the chosen button's command; Esc answers back.
Answer chooseMessageButton(std::string_view text, MessageKind kind, MessageBoxRecord& record);
// Puts back the screen under the box and under the buttons; shows the pointer.
void closeMessageBox(MessageBoxRecord& record);

}  // namespace ui
