#include "app/shell.h"

#include "app/start_up.h"
#include "platform/machine.h"
#include "ui/input.h"

namespace app {

int runShell(const CommandLine&) {
  auto& graphics = platform::machine().graphics;
  graphics.initGraph();
  graphics.setTextStyle(5);
  graphics.setTextJustify(platform::HorizontalJustify::kLeft, platform::VerticalJustify::kCentre);
  readConfiguration();
  ui::showPointer(ui::mouseState());
  while (ui::lastKey != 24) {
    if (ui::keyPressed()) ui::lastKey = ui::readKeyNow();
  }
  graphics.closeGraph();
  return 0;
}

}  // namespace app
