#include "app/main_menu.h"

namespace app {

// The pull-downs come with the file dialog; until then the entries open nothing.
void runFileMenu() {}
void runCalibrateMenu() {}

}  // namespace app
