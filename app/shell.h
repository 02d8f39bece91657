#pragma once

#include "app/command_line.h"

namespace app {

// Start-up, main loop and shut-down of the program on the installed machine. Returns the
// exit code.
int runShell(const CommandLine& line);

}  // namespace app
