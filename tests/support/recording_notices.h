#pragma once

#include <string>
#include <vector>

#include "files/file_notices.h"

namespace test_support {

// Notices that only remember what they were asked to show, and answer the text type
// question as told.
class RecordingNotices : public files::FileNotices {
 public:
  std::vector<std::string> busy;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  int busyOpen = 0;
  bool answerFirst = true;

  void showBusy(const std::string& text) override {
    busy.push_back(text);
    ++busyOpen;
  }
  void closeBusy() override { --busyOpen; }
  void showMessage(const std::string& text) override { messages.push_back(text); }
  bool askTwoChoices(const std::string& question, const std::string& first,
                     const std::string& second) override {
    questions.push_back(question + " [" + first + "|" + second + "]");
    return answerFirst;
  }
};

}  // namespace test_support
