#include "filedialog/confirm_overwrite.h"

#include "files/curve_writer.h"
#include "platform/machine.h"
#include "ui/input.h"
#include "ui/message_box.h"

namespace filedialog {

namespace {

std::uint8_t askingControl(DialogMode mode, bool withSubdirectories) {
  if (mode == DialogMode::save) return control::kSaveButton;
  return withSubdirectories ? control::kStartScanSubDir : control::kStartScan;
}

}  // namespace

bool confirmOverwrite(FileDialog& dialog, const std::string& path, bool withSubdirectories) {
  const auto existing = platform::machine().files.lookUp(path);
  // The file the user is asked about; the save is refused if the name stands for another
  // one by the time it is written.
  const std::optional<curve::HostFile> chosen = files::fileStore().hostFileOf(path);
  if (existing.ok()) {
    ui::MessageBoxRecord record;
    const bool overwrite = ui::askMessageBox("Overwrite file " + existing.value.name + " ?",
                                             ui::MessageKind::kOkCancel, record);
    ui::closeMessageBox(record);
    if (!overwrite) {
      dialog.focusControl(askingControl(dialog.mode(), withSubdirectories));
      return false;
    }
    ui::hidePointer(ui::mouseState());
  }
  if (dialog.mode() == DialogMode::table) {
    dialog.surveyInto(path, withSubdirectories);
    return true;
  }
  dialog.remove();
  dialog.choose({DialogChoice::Action::save, path, chosen});
  return true;
}

}  // namespace filedialog
