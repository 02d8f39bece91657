#pragma once

#include "ui/button.h"

namespace parameters {

// A small square button that is either on (drawn sunken) or off (raised), showing one glyph.
class ToggleButton : public ui::Button {
 public:
  // An off toggle of 8 × 8 pixels at (x, y) showing glyph.
  ToggleButton(int x, int y, char glyph);

  // Off: a raised grey panel; on: the same panel sunken; the glyph in black on it.
  void draw() override;
  void hide() override {}
  // The glyph in yellow on a blue square.
  void highlight() override;
  // The glyph in black on a grey square.
  void unhighlight() override;

  // The pointer is strictly inside the square.
  bool holdsPointer(int px, int py) const;

  char glyph = 0;
  bool on = false;

 private:
  void drawSquare(int colour, int glyphColour) const;
};

}  // namespace parameters
