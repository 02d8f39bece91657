#include "app/program.h"

namespace app {

int runFromCommandLine(int, char**) { return 0; }

}  // namespace app
