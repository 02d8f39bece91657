#pragma once

#include <string>
#include <string_view>

namespace parameters {

// A numeric box with an up and a down arrow beside it. The value may stand outside its
// bounds after typing; it is clamped the next time the box is shown.
class SpinField {
 public:
  SpinField(int x, int y, int valueChars, int decimals, std::string_view caption, double value,
            double maximum, double minimum, double step);

  // The sunken box with the value, the caption above and both arrows.
  void draw() const;
  // Clamp the value into its bounds, then show it in the box: white on blue, or blue on white.
  void showHighlighted();
  void showNormal();
  // One arrow click, held at the bound; the box is shown normal without clamping again, then
  // the step pauses 50 ms by the millisecond clock (so a held button repeats at about 20 steps
  // a second, in a window as headless).
  void stepUp();
  void stepDown();
  // The pointer handling of one pass of a dialog loop: while the pointer stays on the field,
  // a left click in the value area edits the value, and a left button held on an arrow steps.
  // A waiting key ends it, so that the dialog takes the key.
  void track();

  // The pure parts of the above.
  void clamp();
  void raise();
  void lower();
  void writeValueText();

  int x = 0;
  int y = 0;
  int arrowX = 0;
  int arrowWidth = 6;
  int upArrowY = 0;
  int upArrowHeight = 6;
  int downArrowY = 0;
  int downArrowHeight = 6;
  int width = 0;
  int height = 15;
  int valueChars = 0;
  int decimals = 0;
  double value = 0;
  double maximum = 0;
  double minimum = 0;
  double step = 0;
  std::string caption;
  std::string valueText;

 private:
  void fillBox(int boxColour, int textColour) const;
  void drawArrow(bool up, int colour) const;
  bool holds(int px, int py) const;
  bool inValueArea(int px, int py) const;
  bool onUpArrow(int px, int py) const;
  bool onDownArrow(int px, int py) const;
  void trackValueArea();
  void trackArrow(bool up);
};

}  // namespace parameters
