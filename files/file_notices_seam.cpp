// Temporary stand-in for the screen notices: the info boxes and message boxes replace this
// definition of makeScreenNotices when they are wired in. Until then nothing is shown and the
// text import's question takes its first answer ("Isoterm").
#include "files/file_notices.h"

namespace files {

namespace {

class SilentNotices : public FileNotices {
 public:
  void showBusy(const std::string&) override {}
  void closeBusy() override {}
  void showMessage(const std::string&) override {}
  bool askTwoChoices(const std::string&, const std::string&, const std::string&) override {
    return true;
  }
};

}  // namespace

std::unique_ptr<FileNotices> makeScreenNotices() {
  return std::make_unique<SilentNotices>();
}

}  // namespace files
