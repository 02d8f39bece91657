/*
 * Builds, draws and walks a column of edit fields under a title bar. The constructor makes the
 * first field and addField stacks others below it, both through appendField, which numbers them;
 * fieldAfter and fieldBefore use that number as an index. draw saves the screen and hide puts it
 * back, sharing savedImage and drawn. In between, handleKey moves the highlight and moved lays the
 * fields out again.
 */
#include "ui/field_group.h"

#include <algorithm>

#include "platform/machine.h"
#include "ui/drawing.h"
#include "ui/edit_field_text.h"
#include "ui/input.h"
#include "ui/key_codes.h"
#include "ui/machine_access.h"
#include "ui/toolkit_state.h"

namespace ui {

namespace {

constexpr int kStartWidth = 144;
constexpr std::size_t kMaxCaption = 20;

}  // namespace

FieldGroup::FieldGroup(std::string_view title, int x, int y, std::string_view firstLabel,
                       double firstValue, int unit, int labelChars, int valueChars, int decimals,
                       char kindCode)
    : Button(x, y, title),
      unit(unit),
      labelChars(labelChars),
      valueChars(valueChars),
      decimals(decimals) {
  this->kindCode = kindCode;
  width = kStartWidth;
  // With unit 1 the height starts at 41 and addField adds a spacing of 23 per field, so three
  // fields give 87.
  height = 8 * unit + 33;
  EditField& field = appendField(x, y + fieldSpacing(), firstLabel);
  field.valueText = fieldValueText(firstValue, decimals, valueChars, firstLabel, false);
  cursor = &field;
  selected = &field;
}

EditField& FieldGroup::appendField(int fieldX, int fieldY, std::string_view label) {
  auto field = std::make_unique<EditField>(fieldX, fieldY, unit, labelChars, valueChars);
  field->caption = std::string(label.substr(0, kMaxCaption));
  // Numbers run 0, 1, 2 in step with the positions in fields_; removing or reordering fields would
  // break the walk.
  field->fieldNumber = fields_.empty() ? 0 : fields_.back()->fieldNumber + 1;
  width = std::max(width, field->width + 3);
  // Only the pointer moves into the vector, so references to fields, cursor and selected stay
  // valid when it grows.
  fields_.push_back(std::move(field));
  return *fields_.back();
}

EditField& FieldGroup::addField(std::string_view label, double value) {
  const EditField& previous = last();
  EditField& field = appendField(previous.x, previous.y + fieldSpacing(), label);
  height += fieldSpacing();
  field.valueText = fieldValueText(value, decimals, valueChars, label, true);
  return field;
}

EditField& FieldGroup::fieldAfter(const EditField& field) const {
  // With three fields, 2 + 1 is not below 3, so the walk returns to field 0.
  const auto next = static_cast<std::size_t>(field.fieldNumber) + 1;
  return next < fields_.size() ? *fields_[next] : first();
}

EditField& FieldGroup::fieldBefore(const EditField& field) const {
  return field.fieldNumber > 0 ? *fields_[static_cast<std::size_t>(field.fieldNumber) - 1] : last();
}

void FieldGroup::draw() {
  auto& g = gfx();
  drawn = true;
  // The strip under the last field reaches 3 rows below the group's height; it is saved
  // too, so that hiding leaves nothing behind.
  const int bottom = std::max(y + height, stripTop(last()) + 3);
  savedImage =
      g.getImage(x - 1, y - 1, std::min(x + width, g.getMaxX()), std::min(bottom, g.getMaxY()));
  drawPanel(x - 1, y - 1, x + width, y + 18, platform::kBlue, true);
  g.setFillStyle(platform::FillPattern::kSolid, platform::kLightGrey);
  g.bar(x, y + 19, x + width, y + 21);
  g.setColor(platform::kYellow);
  drawText(x + 3, y + 4, platform::kYellow, caption);
  for (const auto& field : fields_) {
    field->draw();
    g.setFillStyle(platform::FillPattern::kSolid, platform::kLightGrey);
    g.bar(x, stripTop(*field), x + width, stripTop(*field) + 3);
  }
  cursor = &first();
}

void FieldGroup::hide() {
  if (!drawn) return;
  hidePointer(mouseState());
  // The image goes back at the current x and y, so the group must be hidden before its position
  // changes.
  gfx().putImage(x - 1, y - 1, savedImage, platform::PutOperation::kCopy);
  savedImage = {};
  drawn = false;
}

void FieldGroup::drawTitleBar(int barColour, int titleColour) {
  hidePointer(mouseState());
  gfx().setFillStyle(platform::FillPattern::kSolid, barColour);
  gfx().bar(x, y, x + width - 1, y + 17);
  gfx().setColor(titleColour);
  drawText(x + 3, y + 4, titleColour, caption);
}

void FieldGroup::highlight() {
  drawTitleBar(platform::kBlue, platform::kYellow);
}

void FieldGroup::unhighlight() {
  drawTitleBar(platform::kLightGrey, platform::kWhite);
}

void FieldGroup::handleKey() {
  if (toolkit().lastKey == keys::kDown || toolkit().lastKey == keys::kUp) {
    // The old field must lose its highlight before cursor moves on. A lone field is its own
    // neighbour and ends up highlighted again.
    cursor->unhighlight();
    cursor = toolkit().lastKey == keys::kDown ? &fieldAfter(*cursor) : &fieldBefore(*cursor);
    cursor->highlight();
  }
  selected = cursor;
}

void FieldGroup::moved(int& a, int& b) {
  (void)a, (void)b;
  // With unit 1 the fields land 23, 46 and 69 pixels below y, the places the constructor and
  // addField give them.
  int fieldY = y;
  for (const auto& field : fields_) {
    fieldY += fieldSpacing();
    field->x = x;
    field->y = fieldY;
  }
  draw();
}

}  // namespace ui
