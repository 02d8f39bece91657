// Temporary stand-in until the dialog itself is built: the dialog is left at once, as with
// Esc.
#include "filedialog/file_dialog.h"
#include "ui/input.h"

namespace filedialog {

void runFileDialog(char) { ui::lastKey = 27; }

}  // namespace filedialog
