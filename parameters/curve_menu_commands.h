#pragma once

#include <string_view>

namespace parameters {

// Runs the curve menu's command of that caption on the current curve of the current window,
// with the menu already closed and the pointer hidden. Unknown captions do nothing.
void runCurveCommand(std::string_view caption);

}  // namespace parameters
