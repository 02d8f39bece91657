#pragma once

#include "app/curve_menu_definitions.h"

namespace app {

// Runs a curve menu command on the current curve of the current window, with the menu
// already closed and the pointer hidden.
void runCurveCommand(CurveCommand command);

}  // namespace app
