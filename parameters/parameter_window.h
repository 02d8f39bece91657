#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "curve/curve.h"
#include "parameters/parameter_form_layout.h"
#include "parameters/toggle_button.h"
#include "platform/image.h"
#include "ui/field_group.h"

namespace parameters {

// The full parameter form of one curve: titled groups of labelled fields holding the header's
// numbers and the file's texts. Its text fields are the master copy of the curve's file
// texts; every commit hands them to the curve's texts, which the writer stores. The form is
// on the screen only while the parameter editor runs.
class ParameterWindow : public curve::ScreenParts {
 public:
  ParameterWindow(std::vector<FormGroup> layout, std::string titleText);

  // The groups in list order; the last is always "Comentary".
  const std::vector<std::unique_ptr<ui::FieldGroup>>& groups() const { return groups_; }
  const std::vector<FormGroup>& layout() const { return layout_; }
  ui::FieldGroup& firstGroup() const { return *groups_.front(); }
  ui::FieldGroup& lastGroup() const { return *groups_.back(); }

  // The field with that label, searched group by group; none when the form has no such field.
  ui::EditField* field(std::string_view label) const;

  // The texts of the fields that hold file texts, by their text number (empty for texts
  // this kind's form does not hold).
  std::array<std::string, curve::kAllTexts> fileTexts() const;

  // Copies every field's text, group by group and field by field, into the scratch list, and
  // back in the same order.
  void saveFieldTexts();
  void restoreFieldTexts();

  // The fields whose text the user changed since the last commit: a commit reads a number
  // only from them, so that a value the form shows rounded (a T evap of 12.6 shown as 13)
  // stays as it was while another field is edited.
  void noteEdited(const ui::EditField& field) { edited_.insert(&field); }
  bool wasEdited(const ui::EditField& field) const { return edited_.contains(&field); }
  void forgetEdits() { edited_.clear(); }

  // The group at the working position of the editor's field scan.
  std::size_t cursorGroup = 0;
  platform::Image titleBarImage;
  // File name and extension of the curve.
  std::string titleText;
  // The curve's fileDate, cut to 40 characters.
  std::string dateLine;
  ToggleButton modeToggle;

 private:
  friend std::unique_ptr<ParameterWindow> buildParameterWindow(curve::Curve& curve,
                                                               float largestArea);

  std::vector<FormGroup> layout_;
  std::vector<std::unique_ptr<ui::FieldGroup>> groups_;
  std::vector<std::string> savedTexts_;
  std::set<const ui::EditField*> edited_;
};

// Texts of the title bar and the date line hold at most this many characters.
inline constexpr std::size_t kTitleChars = 40;

// Builds the curve's form from its header, its texts and its largest A, in list order. Right
// after the "Temperature" group the curve's subphaseTemperature is read from its text; for a
// deposition run the strokes are recomputed once the "Substrate" group is built.
std::unique_ptr<ParameterWindow> buildParameterWindow(curve::Curve& curve, float largestArea);
// The curve's form, kept in its screen parts; none before the curve was read.
ParameterWindow* parameterWindowOf(const curve::Curve& curve);

// Draws the form with the pointer hidden: the blue title bar over the first group, as wide as
// the "Comentary" group, with the file name and "  Date: " and the date line; every group;
// the toggle.
void drawParameterWindow(ParameterWindow& window);
// Puts the screen under the title bar back and hides every group.
void hideParameterWindow(ParameterWindow& window);

}  // namespace parameters
