#pragma once

#include "ui/menu.h"

namespace documents {

// Runs the command of the File pull-down's item index (0 "Open", 1 "Save", 2 "Save as",
// 3 "Close all", 4 "Table of"); menu is the open pull-down.
void runFileCommand(int index, ui::Menu& menu);

}  // namespace documents
