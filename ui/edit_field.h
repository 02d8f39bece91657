#pragma once

#include <string>

#include "ui/button.h"

namespace ui {

// One labelled value box of a FieldGroup. The caption holds the label. Sizes are counted in
// character units of unitWidth pixels: the label area is labelChars units wide and the value
// box valueChars units, and only that many characters of the value are shown.
class EditField : public Button {
 public:
  EditField(int x, int y, int unit, int labelChars, int valueChars);

  // Draws the raised field with its sunken white box; saves no background, the group
  // restores the screen.
  void draw() override;
  void hide() override {}
  // The value on a blue bar in white.
  void highlight() override;
  // The value on a white bar in black.
  void unhighlight() override;

  // Where the value box's text starts, for editing it in place.
  int valueX() const { return x + unitWidth * labelChars + 11; }
  int valueY() const { return y + 4; }

  std::string valueText;
  int unitWidth = 8;
  int labelChars = 0;
  int valueChars = 0;
  // Position in the group, from 0.
  int fieldNumber = 0;

 private:
  void drawValueBar(int barColour, int textColour) const;
  std::string shownValue() const;
};

}  // namespace ui
