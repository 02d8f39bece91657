#include "app/shell.h"

#include "app/main_loop.h"
#include "app/shell_state.h"
#include "app/start_up.h"
#include "filedialog/dialog_configuration.h"
#include "platform/machine.h"
#include "ui/input.h"

namespace app {

int runShell(const CommandLine&) {
  buildDriveList();
  ShellState& state = shell();
  filedialog::configureFileDialog({&state.dataDirectory, &state.dataExtension, &state.driveList});
  auto& graphics = platform::machine().graphics;
  graphics.initGraph();
  graphics.setTextStyle(5);
  graphics.setTextJustify(platform::HorizontalJustify::kLeft, platform::VerticalJustify::kCentre);
  // Page 1 is where the graph display prepares its cross-hair images.
  graphics.setActivePage(1);
  graphics.setActivePage(0);
  readConfiguration();
  runMainLoop();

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
