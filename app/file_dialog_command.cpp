#include "app/file_dialog_command.h"

#include "documents/curve_saving.h"
#include "documents/document_state.h"
#include "documents/open_curve.h"
#include "documents/text_import.h"
#include "filedialog/file_dialog.h"
#include "graph/graph_session.h"
#include "graph/window_redraw.h"
#include "ui/input.h"

namespace app {

void runFileDialogCommand(filedialog::DialogMode mode) {
  using Action = filedialog::DialogChoice::Action;
  // A text name the dialog puts into currentPath is its own, never one swapped for a set-up.
  documents::documentState().textExtensionSwapped = false;
  const std::optional<filedialog::DialogChoice> choice = filedialog::runFileDialog(mode);
  if (!choice) return;
  switch (choice->action) {
    case Action::open:
      documents::openIntoNewWindow();
      if (graph::GraphWindow* window = graph::currentWindow()) {
        ui::hidePointer(ui::mouseState());
        graph::redrawWindow(*window);
      }
      break;
    case Action::load:
      documents::loadIntoWindow();
      break;
    case Action::save:
      // A name chosen in the dialog is a new file: it gets the time of the write.
      documents::documentState().keepFileDate = false;
      documents::writeCurveFile(choice->path, choice->chosen);
      break;
  }
  ui::showPointer(ui::mouseState());
}

}  // namespace app
