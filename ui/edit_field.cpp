/*
 * Draws a labelled value box whose measures all derive from the unit width. Drawing paints the
 * whole field in its unhighlighted colours; a change of highlight repaints just the inside of the
 * value box, with the text at the same place.
 */
#include "ui/edit_field.h"

#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/machine_access.h"

namespace ui {

namespace {

constexpr int kFieldHeight = 14;

}  // namespace

EditField::EditField(int x, int y, int unit, int labelChars, int valueChars)
    : Button(x, y, ""), unitWidth(8 * unit), labelChars(labelChars), valueChars(valueChars) {
  // With unit 1, 10 label and 6 value characters this is 48 + 80 + 12 = 140 pixels.
  width = unitWidth * valueChars + unitWidth * labelChars + 12;
  height = kFieldHeight;
}

std::string EditField::shownValue() const {
  // Cuts only what is shown; valueText keeps its full length.
  return valueText.substr(0, static_cast<std::size_t>(valueChars));
}

void EditField::draw() {
  const int u = unitWidth;
  const int labelEnd = x + u * labelChars;
  drawPanel(x - 1, y - 1, labelEnd + u * valueChars + 14, y + u + 9, platform::kLightGrey, true);
  drawPanel(labelEnd + 7, y + 1, labelEnd + u * valueChars + 11, y + u + 6, platform::kWhite,
            false);
  gfx().setColor(platform::kBlack);
  gfx().outTextXY(valueX(), valueY(), shownValue());
  // Needed before drawText, whose font characters take the current colour and would otherwise come
  // out black.
  gfx().setColor(platform::kWhite);
  drawText(x + 3, y + 4, platform::kWhite, caption);
}

void EditField::drawValueBar(int barColour, int textColour) const {
  const int u = unitWidth;
  const int labelEnd = x + u * labelChars;
  hidePointer(mouseState());
  gfx().setFillStyle(platform::FillPattern::kSolid, barColour);
  // One pixel inside the sunken box on each side, so the bevel survives; it also wipes the old
  // text before the new is written.
  gfx().bar(labelEnd + 8, y + 2, labelEnd + u * valueChars + 10, y + u + 5);
  gfx().setColor(textColour);
  gfx().outTextXY(valueX(), valueY(), shownValue());
}

void EditField::highlight() {
  drawValueBar(platform::kBlue, platform::kWhite);
}

void EditField::unhighlight() {
  drawValueBar(platform::kWhite, platform::kBlack);
}

}  // namespace ui
