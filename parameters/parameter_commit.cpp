#include "parameters/parameter_commit.h"

#include <cmath>

#include "curve/date_code.h"
#include "files/number_text.h"
#include "graph/quantity_functions.h"
#include "graph/time_format.h"
#include "parameters/parse_clock.h"
#include "ui/edit_field_text.h"

namespace parameters {

namespace {

using curve::CurveKind;

std::string numberText(double value, int width, int decimals) {
  return ui::withoutLeadingBlanks(ui::fixedText(value, width, decimals));
}

// The fields the commit reads and rewrites; a form without one of them skips its step.
class FormFields {
 public:
  explicit FormFields(ParameterWindow& window) : window_(window) {}

  // The field's text read as a number; nothing when the form has no such field or the user
  // left its text as it was.
  bool read(std::string_view label, float& value) const {
    const ui::EditField* f = window_.field(label);
    if (f == nullptr || !window_.wasEdited(*f)) return false;
    value = files::readNumber(f->valueText);
    return true;
  }
  void write(std::string_view label, std::string text) const {
    if (ui::EditField* f = window_.field(label)) f->valueText = std::move(text);
  }
  // The field's text when the user edited it.
  const std::string* editedText(std::string_view label) const {
    const ui::EditField* f = window_.field(label);
    return f == nullptr || !window_.wasEdited(*f) ? nullptr : &f->valueText;
  }

 private:
  ParameterWindow& window_;
};

// The date fields: the value as typed, the text a whole number of the given width with its
// leading blanks (a day below 10 shows as " 5").
void commitDateField(const FormFields& fields, std::string_view label, float& value, int width) {
  if (fields.read(label, value)) fields.write(label, ui::fixedText(value, width, 0));
}

}  // namespace

void commitParameters(curve::Curve& curve, ParameterWindow& window) {
  namespace l = labels;
  const FormFields fields(window);
  curve::ExperimentHeader& h = curve.header;
  const CurveKind kind = formKindOf(curve);

  commitDateField(fields, l::kYear, h.year, 4);
  commitDateField(fields, l::kMonth, h.month, 2);
  commitDateField(fields, l::kDay, h.day, 2);
  h.dateCode = curve::dateCodeOf(h);
  window.dateLine = curve.fileDate.substr(0, kTitleChars);
  fields.read(l::kMolarMass, h.molarMass);
  fields.read(l::kSubphaseTemperature, curve.subphaseTemperature);
  fields.read(l::kConcentration, h.concentration);
  fields.read(l::kSpreadVolume, h.spreadVolume);
  if (curve.areaSpan == 0) curve.areaSpan = 1;
  fields.write(l::kLargestArea, numberText(graph::largestArea(), 10, 3));
  if (fields.read(l::kEvaporationTime, h.evaporationTime)) {
    fields.write(l::kEvaporationTime, numberText(h.evaporationTime, 7, 0));
  }
  if (kind == CurveKind::HYS && fields.read(l::kRelaxationTime, h.relaxationTime)) {
    h.relaxationTime = std::trunc(h.relaxationTime);
  }
  fields.read(l::kBarrierSpeed, h.barrierSpeed);
  fields.write(l::kMolecularSpeed, "0");
  if (kind != CurveKind::ISO) fields.read(l::kDepositionPressure, h.depositionPressure);
  fields.write(l::kProcessTime, graph::formatClock(h.processTime));
  if (kind != CurveKind::DPS) fields.read(l::kApod, h.apod);
  if (const std::string* start = fields.editedText(l::kStartTime)) {
    h.startTime = static_cast<float>(parseClock(*start));
    fields.write(l::kStartTime, graph::formatClock(h.startTime));
  }
  if (kind == CurveKind::DPS && fields.read(l::kSubstrateSize, h.substrateSize) &&
      curve.depositionList != nullptr) {
    curve.depositionList->defaultSubstrateArea = h.substrateSize;
  }

  const std::array<std::string, curve::kAllTexts> texts = window.fileTexts();
  for (const FormGroup& group : window.layout()) {
    for (const FormField& field : group.fields) {
      if (field.source == FieldSource::text) curve.texts[field.text] = texts[field.text];
    }
  }
  window.forgetEdits();
}

}  // namespace parameters
