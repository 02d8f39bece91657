#include "files/file_notices.h"

#include <iostream>

namespace files {

namespace {

// Until the screen installs its own, messages go to standard error and a question takes its
// first answer.
class ErrorStreamNotices : public FileNotices {
 public:
  void showBusy(const std::string&) override {}
  void closeBusy() override {}
  void showMessage(const std::string& text) override { std::cerr << text << "\n"; }
  bool askTwoChoices(const std::string&, const std::string&, const std::string&) override {
    return true;
  }
};

std::unique_ptr<FileNotices>& installedNotices() {
  static std::unique_ptr<FileNotices> notices = std::make_unique<ErrorStreamNotices>();
  return notices;
}

}  // namespace

FileNotices& fileNotices() {
  return *installedNotices();
}

std::unique_ptr<FileNotices> installFileNotices(std::unique_ptr<FileNotices> notices) {
  std::swap(installedNotices(), notices);
  return notices;
}

}  // namespace files
