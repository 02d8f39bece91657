/*
 * Returns the globals of several modules to their start values, and installs the file store and
 * notices that other code reaches through the files module. The reset ends with that installation,
 * so a store or notices put in place earlier are replaced too.
 */
#include "app/program_state.h"

#include <memory>

#include "app/shell_state.h"
#include "curve/current_file.h"
#include "documents/curve_saving.h"
#include "documents/screen_notices.h"
#include "documents/text_import.h"
#include "filedialog/dialog_configuration.h"
#include "files/dos_file_store.h"
#include "files/file_notices.h"
#include "files/file_store.h"
#include "graph/curve_cursor.h"
#include "graph/display_settings.h"
#include "graph/graph_state.h"
#include "graph/markers.h"
#include "graph/redraw_request.h"
#include "parameters/barrier_move_mode.h"
#include "platform/machine.h"
#include "ui/edit_line.h"
#include "ui/info_box.h"
#include "ui/input.h"

namespace app {

void resetProgramState() {
  ui::resetInputState();
  ui::editResult.clear();
  ui::infoBox = {};
  curve::currentPath.clear();
  curve::chosenFileDate.clear();
  graph::resetGraphState();
  graph::resetDisplaySettings();
  graph::curveCursor = {};
  graph::redrawRequested = false;
  graph::resetMarkerOrder();
  parameters::resetBarrierSettings();
  documents::keepFileDate = false;
  documents::textTypeIsIsotherm = true;
  documents::textExtensionSwapped = false;
  resetShellState();
  filedialog::resetFileDialogConfiguration();
  installProgramFiles();
}

void installProgramFiles() {
  // The store gets a function instead of a reference, so the machine is looked up when the
  // function is called and installing the store does not itself need a machine.
  files::installFileStore(std::make_unique<files::DosFileStore>(
      []() -> platform::DosFileSystem& { return platform::machine().files; }));
  files::installFileNotices(documents::makeScreenNotices());
}

}  // namespace app
