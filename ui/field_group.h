#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/button.h"
#include "ui/edit_field.h"

namespace ui {

// A small floating form: a blue title bar over a column of EditFields, which it owns. The
// caption holds the title. Every field has the group's unit, label and value widths; values
// are written with the group's decimals, or in the exponent format when decimals is 0.
class FieldGroup : public Button {
 public:
  // Creates the group with its first field 8·unit + 15 pixels below y; the title is cut to
  // 20 characters. Nothing is drawn.
  FieldGroup(std::string_view title, int x, int y, std::string_view firstLabel, double firstValue,
             int unit, int labelChars, int valueChars, int decimals, char kindCode);

  // Adds a field below the last one, its value written as the group's rule says (here a
  // label naming a day, month or year takes a whole number).
  EditField& addField(std::string_view label, double value);

  // Saves the background, draws the title bar and every field; cursor := the first field.
  void draw() override;
  // Puts the background back, if the group is drawn.
  void hide() override;
  // The title bar's active look: blue with a yellow title.
  void highlight() override;
  // The inactive look: grey with a white title.
  void unhighlight() override;
  // Down (80) and Up (72) in lastKey move the highlight to the next or previous field,
  // wrapping round; selected follows the cursor.
  void handleKey() override;
  // Lays the fields out below the group's new position and draws it there.
  void moved(int& a, int& b) override;

  EditField& first() const { return *fields_.front(); }
  EditField& last() const { return *fields_.back(); }
  const std::vector<std::unique_ptr<EditField>>& fields() const { return fields_; }
  // The field after (before) the given one, wrapping from the last to the first.
  EditField& fieldAfter(const EditField& field) const;
  EditField& fieldBefore(const EditField& field) const;

  // The current field while walking or after keyboard navigation.
  EditField* cursor = nullptr;
  EditField* selected = nullptr;
  bool drawn = false;
  int unit = 1;
  int labelChars = 0;
  int valueChars = 0;
  int decimals = 0;

 private:
  int fieldSpacing() const { return 8 * unit + 15; }
  // The first row of the grey strip drawn under a field.
  int stripTop(const EditField& field) const { return field.y + 8 * unit + 10; }
  EditField& appendField(int fieldX, int fieldY, std::string_view label);
  void drawTitleBar(int barColour, int titleColour);

  std::vector<std::unique_ptr<EditField>> fields_;
};

}  // namespace ui
