/*
 * Paints a small on/off button and tests whether the pointer is on it. The on flag is only read
 * here, when draw picks the raised or sunken panel; highlighting recolours the inside alone.
 * Painting leaves the pointer hidden, so the caller has to show it again.
 */
#include "parameters/toggle_button.h"

#include <string>

#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/input.h"

namespace parameters {

namespace {

constexpr int kSize = 8;

void drawGlyph(int x, int y, int colour, char glyph) {
  platform::machine().graphics.setColor(colour);
  ui::drawText(x + 1, y + 1, colour, std::string(1, glyph));
}

}  // namespace

// The base gets an empty caption, and its size is then set to the fixed square.
ToggleButton::ToggleButton(int x, int y, char glyph) : Button(x, y, ""), glyph(glyph) {
  width = kSize;
  height = kSize;
}

void ToggleButton::draw() {
  ui::hidePointer(ui::mouseState());
  ui::drawPanel(x, y, x + 9, y + 9, platform::kLightGrey, !on);
  drawGlyph(x, y, platform::kBlack, glyph);
}

void ToggleButton::drawSquare(int colour, int glyphColour) const {
  ui::hidePointer(ui::mouseState());
  platform::Graphics& g = platform::machine().graphics;
  g.setFillStyle(platform::FillPattern::kSolid, colour);
  // Stays one pixel inside the panel's outline, so the raised or sunken edge survives
  // highlighting.
  g.bar(x + 1, y + 1, x + 8, y + 8);
  drawGlyph(x, y, glyphColour, glyph);
}

void ToggleButton::highlight() {
  drawSquare(platform::kBlue, platform::kYellow);
}

void ToggleButton::unhighlight() {
  drawSquare(platform::kLightGrey, platform::kBlack);
}

bool ToggleButton::holdsPointer(int px, int py) const {
  return x < px && px < x + kSize && y < py && py < y + kSize;
}

}  // namespace parameters
