#pragma once

namespace app {

// Puts every program-wide object back as it is before the program starts: the input state,
// the edit result and info box, the current file, the graph windows and display settings,
// the curve cursor, the redraw request, the file commands' flags, the shell state, the file
// dialog's configuration, and the file store and notices the program starts with (DOS files,
// screen notices). Every test fixture that touches program-wide state calls it.
void resetProgramState();

// Installs the file store and notices the program runs with: DOS files on the machine's file
// system, notices on the screen.
void installProgramFiles();

}  // namespace app
