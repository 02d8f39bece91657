#pragma once

#include "ui/menu.h"

namespace app {

// The File pull-down's items: "Open", "Save", "Save as", "Close all", "Table of".
enum class FileCommand { open, save, saveAs, closeAll, tableOf };

// Runs a File pull-down command; menu is the open pull-down.
void runFileCommand(FileCommand command, ui::Menu& menu);

}  // namespace app
