#pragma once

#include <memory>
#include <string>

namespace files {

// How the file services talk to the user: the "Open file …" and "Save file …" notices shown
// while a file is read or written, messages with an "Ok" button, and the one question of the
// text import. The program shows them on the screen; tests and the command line install their
// own.
class FileNotices {
 public:
  virtual ~FileNotices() = default;

  // An info box that stays up while the work goes on, until closeBusy.
  virtual void showBusy(const std::string& text) = 0;
  virtual void closeBusy() = 0;
  // A message box with the single button "Ok"; returns when the user has answered.
  virtual void showMessage(const std::string& text) = 0;
  // A message box with two buttons; true for the first, false for the second or Esc.
  virtual bool askTwoChoices(const std::string& question, const std::string& first,
                             const std::string& second) = 0;
};

// The notices in use (on standard error until others are installed; the program installs
// those of the screen).
FileNotices& fileNotices();
// Installs notices and returns the ones they replace.
std::unique_ptr<FileNotices> installFileNotices(std::unique_ptr<FileNotices> notices);

}  // namespace files
