/*
 * Installs the machine and the file services while a program is being made, and undoes both in the
 * destructors.
 */
#include "app/program.h"

#include "documents/screen_notices.h"
#include "files/dos_file_store.h"
#include "platform/machine.h"

namespace app {

// The flag is taken before the body moves the pointer away; with null, nothing is installed or
// removed.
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
  // marks is declared before graph, so this pointer stays valid until the session is gone.
  graph.marks = &marks;
}

Program::Program() : Program(nullptr) {}

Program::~Program() = default;

}  // namespace app
