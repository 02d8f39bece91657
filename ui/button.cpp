/*
 * Draws a push button in its raised, pressed and highlighted looks and restores the screen beneath
 * it. The first draw saves the background, then hands over to press or release according to the
 * pressed flag; hide puts the background back and empties the copy, so the next draw saves afresh.
 */
#include "ui/button.h"

#include <algorithm>

#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/menu_layout.h"
#include "ui/pointer_hidden.h"

namespace ui {

// In the initializers caption means the parameter, so the width can be measured before the member
// is set; both use the same 20-character cut.
Button::Button(int x, int y, std::string_view caption)
    : x(x),
      y(y),
      width(captionWidth(caption.substr(0, 20))),
      height(kItemHeight),
      caption(caption.substr(0, 20)) {}

Button::~Button() = default;

void Button::draw() {
  platform::Graphics& g = gfx();
  // The clamped position is stored, so hide later restores the image at the very spot it was taken
  // from.
  x = std::min(x, g.getMaxX());
  y = std::min(y, g.getMaxY());
  // A second draw without a hide in between would save the button itself as its
  // background; keep the first copy instead.
  if (savedImage.empty()) {
    savedImage =
        g.getImage(x, y, std::min(x + width, g.getMaxX()), std::min(y + height, g.getMaxY()));
  }
  g.setColor(platform::kCyan);
  if (pressed) {
    // A virtual call, so a descendant's own look is drawn; this one also blocks for the press
    // delay.
    press();
  } else {
    release();
  }
}

void Button::hide() {
  if (savedImage.empty()) return;
  gfx().putImage(x, y, savedImage, platform::PutOperation::kCopy);
  savedImage = {};
}

void Button::press() {
  pressed = true;
  gfx().setTextStyle(5);
  drawPanel(x, y, x + width, y + 18, platform::kLightGrey, false);
  drawCaption(x + 7, y + 9, platform::kBlack);
  delayMs(kPressDelayMs);
}

void Button::release() {
  pressed = false;
  gfx().setTextStyle(5);
  drawPanel(x, y, x + width, y + 18, platform::kLightGrey, true);
  drawCaption(x + 5, y + 7, platform::kBlack);
}

void Button::highlight() {
  platform::Graphics& g = gfx();
  g.setLineStyle(platform::LineStyle::kSolid, platform::LineThickness::kNormal);
  g.setFillStyle(platform::FillPattern::kSolid, platform::kBlue);
  g.setTextStyle(5);
  const PointerHidden pointerHidden;
  // The bar stays one pixel inside the panel, so the bevel survives: with x 10 and width 60 it
  // fills 11 to 69.
  g.bar(x + 1, y + 1, x + width - 1, y + 17);
  drawCaption(x + 5, y + 7, platform::kYellow);
}

void Button::unhighlight() {
  platform::Graphics& g = gfx();
  g.setFillStyle(platform::FillPattern::kSolid, platform::kLightGrey);
  g.setTextStyle(5);
  hidePointer(mouseState());
  g.bar(x + 1, y + 1, x + width - 1, y + 17);
  drawCaption(x + 5, y + 7, platform::kBlack);
}

void Button::drawCaption(int tx, int ty, int colour) const {
  gfx().setColor(colour);
  drawText(tx, ty, colour, shownCaption(caption));
}

}  // namespace ui
