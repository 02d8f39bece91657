#pragma once

#include "parameters/curve_menu_definitions.h"

namespace parameters {

// Runs a curve menu command on the current curve of the current window, with the menu
// already closed and the pointer hidden.
void runCurveCommand(CurveCommand command);

}  // namespace parameters
