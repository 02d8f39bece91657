#include "app/shell.h"

#include "app/command_line_files.h"
#include "app/main_loop.h"
#include "app/shell_state.h"
#include "app/start_up.h"
#include "documents/recovery_copies.h"
#include "filedialog/dialog_configuration.h"
#include "graph/curve_cursor.h"
#include "platform/machine.h"
#include "platform/script_backend.h"
#include "ui/input.h"

namespace app {

int runShell(const CommandLine& line) {
  buildDriveList();
  ShellState& state = shell();
  filedialog::configureFileDialog({&state.dataDirectory, &state.dataExtension, &state.driveList});
  auto& graphics = platform::machine().graphics;
  graphics.initGraph();
  graphics.setTextStyle(5);
  graphics.setTextJustify(platform::HorizontalJustify::kLeft, platform::VerticalJustify::kCentre);
  // The cross-hair images are drawn on page 1, which is never shown.
  graphics.setActivePage(1);
  graph::createCurveCursor(platform::kWhite);
  graphics.setActivePage(0);
  try {
    readConfiguration();
    documents::announceRecoveryCopies(!line.headless);
    openCommandLineFiles(line.files);
    runMainLoop();
  } catch (const platform::ScriptEnded&) {
    // The end of a script waits for nobody: unsaved work is kept in recovery copies.
    documents::writeRecoveryCopies();
    throw;
  }

  ui::hidePointer(ui::mouseState());
  if (auto& bar = shell().mainMenu) {
    bar->hide();
    bar.reset();
  }
  graphics.closeGraph();
  writeConfiguration();
  return 0;
}

}  // namespace app
