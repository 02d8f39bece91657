/*
 * Carries out the file manager's commands on the highlighted row or the current directory. An
 * operation on a row first leaves placeholders alone, then copies the row's name, asks the user
 * where a question or a new name is needed, and calls the DOS file system. A DosError other than
 * none becomes a notice through notify or refuse; success makes the dialog read the changed list
 * again.
 */
#include "filedialog/file_manager_operations.h"

#include <optional>
#include <string>

#include "filedialog/file_manager_texts.h"
#include "filedialog/name_form.h"
#include "files/file_notices.h"
#include "platform/machine.h"
#include "ui/input.h"
#include "ui/list_box.h"
#include "ui/message_box.h"

namespace filedialog {

namespace {

constexpr std::uint16_t kFailureHz = 700;
constexpr std::int32_t kFailureMs = 20;

platform::DosFileSystem& dos() {
  return platform::machine().files;
}

// "No files" or "No Directory": there is nothing to act on.
bool isPlaceholder(const ui::ListItem& item) {
  // A placeholder is known by its date text, whatever its name says.
  return item.dateText == ui::kNoDate;
}

void notify(FileFailure failure, std::string_view name, std::string_view newName = {}) {
  files::fileNotices().showMessage(failureNotice(failure, name, newName));
  // Returning with the button still down would let the dialog take the same press as a new click.
  ui::waitForButtonRelease(ui::mouseState());
}

void refuse(FileFailure failure, std::string_view name, std::string_view newName = {}) {
  ui::beep(kFailureHz, kFailureMs);
  notify(failure, name, newName);
}

bool confirmed(const std::string& question) {
  ui::MessageBoxRecord record;
  const bool ok = ui::askMessageBox(question, ui::MessageKind::kOkCancel, record);
  // Closed before the wait, and on Cancel too, so the box is gone whichever way the answer went.
  ui::closeMessageBox(record);
  ui::waitForButtonRelease(ui::mouseState());
  return ok;
}

}  // namespace

void deleteHighlightedFile(FileDialog& dialog) {
  const ui::ListItem& item = dialog.highlightedFile();
  if (isPlaceholder(item)) return;
  const std::string name = item.name;
  if (!confirmed(deleteQuestion(name))) return;
  // The name is appended without a separator, so directoryPath has to end with one.
  if (dos().erase(dialog.directoryPath() + name) != platform::DosError::none) {
    // The only failure reported without a tone: the others go through refuse.
    notify(FileFailure::kDeleteFile, name);
    return;
  }
  dialog.rereadFileList();
}

void renameHighlightedFile(FileDialog& dialog) {
  const ui::ListItem& item = dialog.highlightedFile();
  if (isPlaceholder(item)) return;
  const std::string name = item.name;
  const std::optional<std::string> newName =
      askNameInForm("File ReName", 200, 220, "New Name", name);
  // Esc in the form ends the operation with nothing changed.
  if (!newName) return;
  const std::string directory = dialog.directoryPath();
  if (dos().rename(directory + name, directory + *newName) != platform::DosError::none) {
    refuse(FileFailure::kRenameFile, name, *newName);
    return;
  }
  dialog.rereadFileList();
}

void makeDirectoryHere(FileDialog& dialog) {
  const std::optional<std::string> name = askNameInForm("Make Directory", 280, 220, "Name", "");
  if (!name) return;
  if (dos().makeDirectory(dialog.directoryPath() + *name) != platform::DosError::none) {
    refuse(FileFailure::kMakeDirectory, *name);
    return;
  }
  dialog.rereadDirectoryList();
}

void renameHighlightedDirectory(FileDialog& dialog) {
  const ui::ListItem& item = dialog.highlightedDirectory();
  if (isPlaceholder(item)) return;
  const std::string name = item.name;
  const std::optional<std::string> newName =
      askNameInForm("Directory ReName", 200, 220, "New Name", name);
  if (!newName) return;
  const std::string directory = dialog.directoryPath();
  if (dos().rename(directory + name, directory + *newName) != platform::DosError::none) {
    refuse(FileFailure::kRenameDirectory, name, *newName);
  }
  // Reached after a failed rename as well, since the branch above does not return.
  dialog.rereadDirectoryList();
}

void removeHighlightedDirectory(FileDialog& dialog) {
  const ui::ListItem& item = dialog.highlightedDirectory();
  if (isPlaceholder(item)) return;
  const std::string name = item.name;
  if (dos().removeDirectory(dialog.directoryPath() + name) != platform::DosError::none) {
    refuse(FileFailure::kRemoveDirectory, name);
    return;
  }
  dialog.rereadDirectoryList();
}

}  // namespace filedialog
