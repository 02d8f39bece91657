/*
 * Runs the File pull-down's commands, clearing the open menus off the screen around those that
 * show a dialog, save or return to the splash. Save, Save as and Close all do nothing without a
 * graph window, while Open and Table of work either way. Save shares the dialog with Save as when
 * the curve still needs a name.
 */
#include "app/file_commands.h"

#include "app/file_dialog_command.h"
#include "app/graph_interaction.h"
#include "app/shell_state.h"
#include "app/start_up.h"
#include "app/unsaved_changes.h"
#include "documents/curve_saving.h"
#include "documents/document_state.h"
#include "graph/curve_display.h"
#include "graph/graph_session.h"
#include "graph/window_switching.h"

namespace app {

namespace {

// Hides the open menu chain while the action runs and brings it back afterwards.
template <class Action>
void withChainHidden(ui::Menu& menu, Action&& action) {
  // Hiding starts from the open pull-down, but showing starts from the main menu, so that must
  // exist before a command runs.
  ui::hideChain(menu);
  action();
  ui::showChain(*app::shell().mainMenu);
}

void save(ui::Menu& menu) {
  curve::Curve* curve = graph::currentCurve();
  if (!curve) return;
  if (documents::needsNewName(*curve)) {
    withChainHidden(menu, [] { runFileDialogCommand(filedialog::DialogMode::save); });
    return;
  }
  // Must be set before saving: it marks a save under the existing name, whereas the dialog's own
  // save clears it.
  documents::documentState().keepFileDate = true;
  withChainHidden(menu, [] { documents::saveCurrentCurve(); });
}

void closeAll(ui::Menu& menu) {
  // The question stands over the pull-down, which it puts back as it was.
  if (!mayDropCurves(allCurves())) return;
  // Done while the window list still exists, as the next step disposes of it.
  if (curve::Curve* curve = graph::currentCurve()) graph::hideChildWindows(*curve);
  withChainHidden(menu, [] {
    graph::disposeWindowList();
    app::showSplash();
  });
}

}  // namespace

void runFileCommand(FileCommand command, ui::Menu& menu) {
  const bool windowOpen = !graph::session().noGraphWindows;
  switch (command) {
    case FileCommand::open:
      withChainHidden(menu, [] {
        runFileDialogCommand(filedialog::DialogMode::open);
        // Also true after a cancelled dialog if a window was open before, so the pointer then goes
        // back to that graph.
        if (!graph::session().noGraphWindows) app::runGraphInteraction();
      });
      break;
    case FileCommand::save:
      if (windowOpen) save(menu);
      break;
    case FileCommand::saveAs:
      if (windowOpen)
        withChainHidden(menu, [] { runFileDialogCommand(filedialog::DialogMode::save); });
      break;
    case FileCommand::closeAll:
      if (windowOpen) closeAll(menu);
      break;
    case FileCommand::tableOf:
      withChainHidden(menu, [] { runFileDialogCommand(filedialog::DialogMode::table); });
      break;
  }
}

}  // namespace app
