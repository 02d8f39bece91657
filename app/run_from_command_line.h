#pragma once

namespace app {

// Parses the command line, sets up the machine (window or script) and runs the program.
// Returns the process exit status.
int runFromCommandLine(int argc, char** argv);

}  // namespace app
