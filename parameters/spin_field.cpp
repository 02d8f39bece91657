/*
 * Keeps a bounded number and its text in step, draws them in a box with two arrows, and lets the
 * mouse edit or step the value. track picks the part under the pointer and hands over to
 * trackValueArea or trackArrow, which keep control until the pointer leaves that part or, in the
 * value area, a key waits. The drawing helpers hide the pointer and leave it hidden, so the
 * tracking loops show it again after each redraw. Changes to value go through writeValueText
 * before the box is filled, since drawing uses only the text.
 */
#include "parameters/spin_field.h"

#include "files/number_text.h"
#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/edit_field_text.h"
#include "ui/edit_line.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/toolkit_state.h"

namespace parameters {

using ui::gfx;

namespace {

constexpr std::size_t kMaxText = 20;
constexpr char kUpGlyph = 30;
constexpr char kDownGlyph = 31;
constexpr int kStepPauseMs = 50;

int px() {
  return ui::pointerX(ui::mouseState());
}

int py() {
  return ui::pointerY(ui::mouseState());
}

}  // namespace

// The arrows stand right of the box: with 6 value characters arrowX is x + 54 and width is 60, so
// the 6-pixel arrows end at the field's right edge. The starting value is not clamped here, so it
// may lie outside the bounds until the box is first highlighted or shown normal.
SpinField::SpinField(int x, int y, int valueChars, int decimals, std::string_view caption,
                     double value, double maximum, double minimum, double step)
    : x(x),
      y(y),
      arrowX(x + 8 * valueChars + 6),
      upArrowY(y - 1),
      downArrowY(y + 9),
      width(8 * valueChars + 12),
      valueChars(valueChars),
      decimals(decimals),
      value(value),
      maximum(maximum),
      minimum(minimum),
      step(step),
      caption(caption.substr(0, kMaxText)) {
  writeValueText();
}

void SpinField::writeValueText() {
  valueText = ui::fixedText(value, valueChars, decimals);
  if (valueText.size() > kMaxText) valueText.resize(kMaxText);
}

void SpinField::clamp() {
  // The minimum is tested last, so it wins should the bounds ever cross.
  if (value > maximum) value = maximum;
  if (value < minimum) value = minimum;
  writeValueText();
}

void SpinField::raise() {
  // A step that would pass the bound lands on it: 9.5 with step 1 and maximum 10 becomes 10, not
  // 10.5.
  value = value + step <= maximum ? value + step : maximum;
  writeValueText();
}

void SpinField::lower() {
  value = value - step < minimum ? minimum : value - step;
  writeValueText();
}

void SpinField::draw() const {
  ui::hidePointer(ui::mouseState());
  ui::drawPanel(x - 1, y - 1, x + 8 * valueChars + 3, y + 15, platform::kWhite, false);
  gfx().setColor(platform::kBlue);
  ui::drawText(x + 2, y + 3, platform::kBlue, valueText);
  ui::drawText(x, y - 10, platform::kBlue, caption);
  drawArrow(true, platform::kBlack);
  drawArrow(false, platform::kBlack);
}

void SpinField::drawArrow(bool up, int colour) const {
  ui::hidePointer(ui::mouseState());
  gfx().setColor(colour);
  ui::drawText(arrowX, up ? upArrowY : downArrowY, colour,
               std::string(1, up ? kUpGlyph : kDownGlyph));
}

void SpinField::fillBox(int boxColour, int textColour) const {
  ui::hidePointer(ui::mouseState());
  gfx().setFillStyle(platform::FillPattern::kSolid, boxColour);
  // The bar covers the whole inside of the sunken panel but not its border, so the old digits
  // vanish before the new text is drawn.
  gfx().bar(x, y, x + 8 * valueChars + 2, y + 14);
  gfx().setColor(textColour);
  ui::drawText(x + 2, y + 3, textColour, valueText);
}

void SpinField::showHighlighted() {
  clamp();
  fillBox(platform::kBlue, platform::kWhite);
}

void SpinField::showNormal() {
  clamp();
  fillBox(platform::kWhite, platform::kBlue);
}

void SpinField::stepUp() {
  raise();
  fillBox(platform::kWhite, platform::kBlue);
  ui::pauseMs(kStepPauseMs);
}

void SpinField::stepDown() {
  lower();
  fillBox(platform::kWhite, platform::kBlue);
  ui::pauseMs(kStepPauseMs);
}

bool SpinField::holds(int px, int py) const {
  return x < px && px < x + width && y < py && py < y + height;
}

bool SpinField::inValueArea(int px, int py) const {
  // The last 8 pixels are left out for the arrows. With 6 value characters the value area ends at
  // x + 51 and the arrows begin at x + 55; the columns between belong to neither.
  return holds(px, py) && px < x + width - 8;
}

bool SpinField::onUpArrow(int px, int py) const {
  return arrowX < px && px < arrowX + arrowWidth && upArrowY < py && py < upArrowY + upArrowHeight;
}

bool SpinField::onDownArrow(int px, int py) const {
  return arrowX < px && px < arrowX + arrowWidth && downArrowY < py &&
         py < downArrowY + downArrowHeight;
}

void SpinField::trackValueArea() {
  showHighlighted();
  ui::showPointer(ui::mouseState());
  while (inValueArea(px(), py())) {
    // A key goes to the dialog at once, with the value as typed: the box is shown (and the
    // value clamped) again only when the pointer comes back or leaves.
    if (ui::keyPressed()) return;
    if (ui::buttonState(ui::mouseState()) != 1) {
      ui::waitForInput();
      continue;
    }
    // This clamps too, so the editor opens on a value within the bounds.
    showNormal();
    if (ui::editLine(x + 2, y + 3, valueChars, valueText)) {
      // An unconfirmed edit skips this and leaves the value alone. A confirmed one may exceed the
      // bounds: 150 typed against a maximum of 100 stays 150 until the box is next shown.
      value = files::readNumber(ui::toolkit().editResult);
      writeValueText();
      ui::toolkit().lastKey = 0;
    }
    ui::showPointer(ui::mouseState());
  }
  showNormal();
  ui::showPointer(ui::mouseState());
}

void SpinField::trackArrow(bool up) {
  drawArrow(up, platform::kYellow);
  ui::showPointer(ui::mouseState());
  while (up ? onUpArrow(px(), py()) : onDownArrow(px(), py())) {
    // The button is tested anew on each pass, so holding it repeats the step, and the pause inside
    // stepUp and stepDown sets the pace.
    if (ui::buttonsHeld(ui::mouseState()) != 1) {
      ui::waitForInput();
      continue;
    }
    if (up) {
      stepUp();
    } else {
      stepDown();
    }
    ui::showPointer(ui::mouseState());
  }
  drawArrow(up, platform::kBlack);
  ui::showPointer(ui::mouseState());
}

void SpinField::track() {
  while (holds(px(), py()) && !ui::keyPressed()) {
    if (inValueArea(px(), py())) {
      trackValueArea();
    } else if (onUpArrow(px(), py())) {
      trackArrow(true);
    } else if (onDownArrow(px(), py())) {
      trackArrow(false);
    } else {
      // Reached in the gaps between the value area and the arrows, or between the two arrows,
      // where there is nothing to do but wait for the pointer to move on.
      ui::waitForInput();
    }
  }
}

}  // namespace parameters
