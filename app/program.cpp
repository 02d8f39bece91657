#include "app/program.h"

#include "app/shell_state.h"
#include "curve/current_file.h"
#include "documents/curve_saving.h"
#include "documents/screen_notices.h"
#include "documents/text_import.h"
#include "filedialog/dialog_configuration.h"
#include "files/dos_file_store.h"
#include "parameters/barrier_move_mode.h"
#include "platform/machine.h"
#include "ui/edit_line.h"
#include "ui/info_box.h"
#include "ui/input.h"

namespace app {

Program::MachinePart::MachinePart(std::unique_ptr<platform::Backend> backend)
    : owned_(backend != nullptr) {
  if (owned_) platform::installMachine(std::move(backend));
}

Program::MachinePart::~MachinePart() {
  if (owned_) platform::removeMachine();
}

Program::FilePart::FilePart()
    : previousStore_(files::installFileStore(std::make_unique<files::DosFileStore>(
          []() -> platform::DosFileSystem& { return platform::machine().files; }))),
      previousNotices_(files::installFileNotices(documents::makeScreenNotices())) {}

Program::FilePart::~FilePart() {
  files::installFileNotices(std::move(previousNotices_));
  files::installFileStore(std::move(previousStore_));
}

Program::Program(std::unique_ptr<platform::Backend> backend) : machine_(std::move(backend)) {
  ui::resetInputState();
  ui::editResult.clear();
  ui::infoBox = {};
  curve::currentPath.clear();
  curve::chosenFileDate.clear();
  parameters::resetBarrierSettings();
  documents::keepFileDate = false;
  documents::textTypeIsIsotherm = true;
  documents::textExtensionSwapped = false;
  resetShellState();
  filedialog::resetFileDialogConfiguration();
}

Program::Program() : Program(nullptr) {}

Program::~Program() = default;

}  // namespace app
