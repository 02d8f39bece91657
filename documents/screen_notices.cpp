// The file services' notices on the screen: info boxes while a file is read or written,
// message boxes for problems and questions.
#include "documents/screen_notices.h"
#include "ui/info_box.h"
#include "ui/message_box.h"

namespace documents {

namespace {

// The button row whose captions are first and second; "Ok" and "Cancel" otherwise.
ui::MessageKind kindWithButtons(const std::string& first, const std::string& second) {
  for (const ui::MessageKind kind :
       {ui::MessageKind::kOkCancel, ui::MessageKind::kIsotermDeposition}) {
    const ui::MenuDefinition buttons = ui::messageButtons(kind);
    if (buttons.captions[0] == first && buttons.captions[1] == second) return kind;
  }
  return ui::MessageKind::kOkCancel;
}

class ScreenNotices : public files::FileNotices {
 public:
  // The busy notice keeps its own record: a message shown while it is up saves the screen
  // with the notice on it and puts that back, and the notice then still finds its own
  // background to close.
  void showBusy(const std::string& text) override {
    if (!busy_.image.empty()) ui::closeInfoBox(busy_);
    ui::showInfoBox(text, busy_);
  }
  void closeBusy() override { ui::closeInfoBox(busy_); }
  void showMessage(const std::string& text) override {
    ui::MessageBoxRecord record;
    ui::askMessageBox(text, ui::MessageKind::kOk, record);
    ui::closeMessageBox(record);
  }
  bool askTwoChoices(const std::string& question, const std::string& first,
                     const std::string& second) override {
    ui::MessageBoxRecord record;
    const bool answer = ui::askMessageBox(question, kindWithButtons(first, second), record);
    ui::closeMessageBox(record);
    return answer;
  }

 private:
  ui::InfoBox busy_;
};

}  // namespace

std::unique_ptr<files::FileNotices> makeScreenNotices() {
  return std::make_unique<ScreenNotices>();
}

}  // namespace documents
