#include "app/start_up.h"

#include <cstring>

#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace app {

void showSplash() {
  auto& g = platform::machine().graphics;
  g.clearViewPort();
  const int x = g.getMaxX() - 10 - 8 * static_cast<int>(std::strlen(kMakerAddress));
  const int y = g.getMaxY() - 10;
  g.setColor(platform::kLightGreen);
  g.outTextXY(x, y, kMakerAddress);
  ui::delayMs(50);
  g.setColor(platform::kGreen);
  g.outTextXY(x, y, kMakerAddress);
}

bool readConfiguration() {
  auto& g = platform::machine().graphics;
  ui::mouseState().pointerShown = false;
  showSplash();
  g.putPixel(0, 0, platform::kLightBlue);
  ui::xorBrush() = g.getImage(0, 0, 1, 1);
  ui::setPointer(ui::mouseState(), 20, g.getMaxY() - 40);
  return true;
}

}  // namespace app
