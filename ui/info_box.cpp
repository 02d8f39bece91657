/*
 * Shows a one-line notice over a saved piece of the screen and later puts that piece back.
 * showInfoBox writes the position, size and image into the caller's InfoBox, and closeInfoBox
 * needs the same object to restore them.
 */
#include "ui/info_box.h"

#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/pointer_hidden.h"

namespace ui {

void showInfoBox(std::string_view text, InfoBox& box) {
  platform::Graphics& g = platform::machine().graphics;
  const PointerHidden pointerHidden;
  const std::string_view line = text.size() <= kInfoLineLength ? text : std::string_view{};
  // Ten characters give a textWidth of 92 and a box.width of 102.
  const int textWidth = 8 * static_cast<int>(text.size()) + 12;
  const int textHeight = 6 + 12;
  box.x = g.getMaxX() / 2 - textWidth / 2;
  box.y = g.getMaxY() / 2 - textHeight / 2;
  box.width = textWidth + 10;
  box.height = textHeight + 20;
  box.image = g.getImage(box.x, box.y, box.x + box.width, box.y + box.height);
  drawPanel(box.x, box.y, box.x + box.width, box.y + box.height, platform::kLightGrey, true);
  drawPanel(box.x + 3, box.y + 15, box.x + box.width - 3, box.y + box.height - 3, platform::kWhite,
            false);
  g.setColor(platform::kWhite);
  drawText(box.x + 6, box.y + 5, platform::kWhite, "info");
  g.setColor(platform::kBlack);
  drawText(box.x + 8, box.y + 20, platform::kBlack, line);
}

void closeInfoBox(InfoBox& box) {
  const PointerHidden pointerHidden;
  // The image is emptied once it is restored, so a second close draws nothing.
  if (!box.image.empty()) {
    platform::machine().graphics.putImage(box.x, box.y, box.image, platform::PutOperation::kCopy);
    box.image = {};
  }
}

}  // namespace ui
