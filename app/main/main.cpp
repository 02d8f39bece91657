/*
 * Passes the arguments on and returns the result as the exit status.
 */
#include "app/run_from_command_line.h"

int main(int argc, char** argv) {
  return app::runFromCommandLine(argc, argv);
}
