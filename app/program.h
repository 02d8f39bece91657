#pragma once

#include <memory>

#include "app/shell_state.h"
#include "documents/document_state.h"
#include "filedialog/dialog_configuration.h"
#include "files/file_notices.h"
#include "files/file_store.h"
#include "graph/graph_session.h"
#include "parameters/barrier_move_mode.h"
#include "platform/backend.h"
#include "results/markers.h"
#include "ui/current_part.h"
#include "ui/toolkit_state.h"

namespace app {

// The running program: every object the screens share, made in main (and fresh by every test
// that needs them) and held in a fixed order — the machine, the file store and notices, the
// toolkit's state, the shell state (with the configuration), the parameters', the file
// dialog's and the documents' parts, the analyses' marks and the graph session with its
// windows. They end in the reverse order, so whatever the later parts still draw or read
// when they go finds the machine and the earlier parts standing. Each part is reached from its own
// floor through that floor's accessor (ui::toolkit(), app::shell(), graph::session(), …), which
// points at the newest program.
class Program {
 public:
  // A program on a machine of its own, in front of the backend.
  explicit Program(std::unique_ptr<platform::Backend> backend);
  // A program on the machine installed already (tests install theirs).
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

 private:
  // Installs the machine (or keeps the one installed) and takes it away again at the end.
  class MachinePart {
   public:
    explicit MachinePart(std::unique_ptr<platform::Backend> backend);
    ~MachinePart();
    MachinePart(const MachinePart&) = delete;
    MachinePart& operator=(const MachinePart&) = delete;

   private:
    bool owned_;
  };
  // The DOS file store on the machine's disks and the notices on its screen; the ones they
  // replace come back at the end.
  class FilePart {
   public:
    FilePart();
    ~FilePart();
    FilePart(const FilePart&) = delete;
    FilePart& operator=(const FilePart&) = delete;

   private:
    std::unique_ptr<files::FileStore> previousStore_;
    std::unique_ptr<files::FileNotices> previousNotices_;
  };

  MachinePart machine_;
  FilePart files_;

 public:
  ui::ToolkitState toolkit;
  ShellState shell;

 private:
  ui::CurrentPart<ShellState> currentShell_{shell};

 public:
  parameters::BarrierSettings barrier;

 private:
  ui::CurrentPart<parameters::BarrierSettings> currentBarrier_{barrier};

 public:
  filedialog::FileDialogState fileDialog;

 private:
  ui::CurrentPart<filedialog::FileDialogState> currentFileDialog_{fileDialog};

 public:
  documents::DocumentState documents;

 private:
  ui::CurrentPart<documents::DocumentState> currentDocuments_{documents};

 public:
  results::ResultMarks marks;
  // Last, so that the windows go first: their tables take their markers off the screen
  // while every other part still stands.
  graph::GraphSession graph;
};

}  // namespace app
