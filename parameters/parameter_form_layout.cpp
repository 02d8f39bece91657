/*
 * Describes the parameter form as data: which groups and fields a kind of curve has, where they
 * stand, and where each field's first text comes from. formKindOf picks the kind,
 * parameterFormLayout builds the groups in three columns, and initialFieldText turns a field's
 * source into text. The labels and sources tie the layout to the commit, which finds fields by
 * label and copies back those with a text source.
 */
#include "parameters/parameter_form_layout.h"

#include <algorithm>
#include <optional>

#include "files/header_formats.h"
#include "graph/time_format.h"
#include "ui/edit_field_text.h"

namespace parameters {

namespace {

using curve::CurveKind;
using curve::ExperimentHeader;
using files::formFormat;

// Sizes of a FieldGroup of unit 1: 41 pixels high with one field and 23 more for each
// further one; at least 144 wide, or a field's width (8 per character and 12) and 3.
constexpr int kFirstFieldHeight = 41;
constexpr int kFieldSpacing = 23;
constexpr int kNarrowestGroup = 144;
// Groups of a column stand this far apart, and the columns start at this row.
constexpr int kGroupGap = 7;
constexpr int kColumnTop = 35;

// The number is the index into the curve's texts, used for reading and for writing back.
FormField text(std::string_view label, std::size_t number) {
  return {label, FieldSource::text, nullptr, number};
}

// Holds a pointer to the header member rather than a value, so the layout needs no curve until the
// texts are made.
FormField number(std::string_view label, float ExperimentHeader::*value) {
  return {label, FieldSource::number, value, 0};
}

FormField special(std::string_view label, FieldSource source) {
  return {label, source, nullptr, 0};
}

// Each group starts at the top of its column; placeBelow moves those that stand under another.
FormGroup group(std::string_view title, int x, int labelChars, int valueChars, int decimals,
                std::vector<FormField> fields) {
  return {title, x, kColumnTop, labelChars, valueChars, decimals, std::move(fields)};
}

// A group that holds header numbers writes them all in their one format.
FormGroup group(std::string_view title, int x, int labelChars, files::NumberFormat numbers,
                std::vector<FormField> fields) {
  return group(title, x, labelChars, numbers.width, numbers.decimals, std::move(fields));
}

// The upper group must already be in its final place with all its fields, so a column is placed
// from the top down.
void placeBelow(FormGroup& group, const FormGroup& above) {
  group.y = above.bottom() + kGroupGap;
}

}  // namespace

int FormGroup::width() const {
  // The minimum applies up to 16 characters: 8 * 16 + 15 is 143, so 144 is used, while 17
  // characters give 151. The commentary, with 8 + 60, is 559 wide.
  return std::max(kNarrowestGroup, 8 * (labelChars + valueChars) + 12 + 3);
}

int FormGroup::height() const {
  // The cast keeps the subtraction signed. Five fields give 41 + 23 * 4 = 133.
  return kFirstFieldHeight + kFieldSpacing * (static_cast<int>(fields.size()) - 1);
}

std::vector<FormGroup> parameterFormLayout(CurveKind kind) {
  const bool iso = kind == CurveKind::ISO;
  const bool dps = kind == CurveKind::DPS;
  const bool hys = kind == CurveKind::HYS;

  namespace l = labels;
  FormGroup substance =
      group("Substance", 10, 8, formFormat(&ExperimentHeader::molarMass),
            {text(l::kName, 0), number(l::kMolarMass, &ExperimentHeader::molarMass)});
  FormGroup subphase =
      group("Subphase", 10, 8, 13, 2, {text(l::kCompose, 1), text(l::kConcentr, 2)});
  placeBelow(subphase, substance);
  // The subphase temperature is a text field here, yet the commit also reads a number from it by
  // its label.
  FormGroup temperature = group("Temperature", 10, 13, 8, 2,
                                {text(l::kAirTemperature, 3),
                                 text(l::kSubphaseTemperature, curve::kSubphaseTemperatureText)});
  placeBelow(temperature, subphase);

  FormGroup solution =
      group("Solution", 215, 8, formFormat(&ExperimentHeader::concentration),
            {text(l::kSolvent, 5), number(l::kConcentration, &ExperimentHeader::concentration),
             text(l::kData, 6), text(l::kSolutionVolume, 7), text(l::kNote, 8)});
  std::vector<FormField> dealingFields = {
      number(l::kSpreadVolume, &ExperimentHeader::spreadVolume),
      special(l::kLargestArea, FieldSource::largestArea),
      number(l::kEvaporationTime, &ExperimentHeader::evaporationTime)};
  // Added before the list is moved into its group. The commit reads this field for the same kind
  // only.
  if (hys) dealingFields.push_back(number(l::kRelaxationTime, &ExperimentHeader::relaxationTime));
  FormGroup dealing = group("MonoLayer Dealing", 215, 11,
                            formFormat(&ExperimentHeader::spreadVolume), std::move(dealingFields));
  placeBelow(dealing, solution);

  std::vector<FormField> runFields = {number(l::kBarrierSpeed, &ExperimentHeader::barrierSpeed),
                                      special(l::kMolecularSpeed, FieldSource::zero)};
  // The two conditions here match those in the commit. ISO and DPS each end up with 8 fields, a
  // height of 202; HYS has both optional ones, 9 fields and 225.
  if (!iso) {
    runFields.push_back(number(l::kDepositionPressure, &ExperimentHeader::depositionPressure));
  }
  runFields.push_back(special(l::kProcessTime, FieldSource::processClock));
  if (!dps) runFields.push_back(number(l::kApod, &ExperimentHeader::apod));
  runFields.push_back(special(l::kStartTime, FieldSource::startClock));
  runFields.push_back(number(l::kDay, &ExperimentHeader::day));
  runFields.push_back(number(l::kMonth, &ExperimentHeader::month));
  runFields.push_back(number(l::kYear, &ExperimentHeader::year));
  FormGroup run = group(dps ? "Deposition MonoLayer" : "Compress MonoLayer", 415, 17,
                        formFormat(&ExperimentHeader::barrierSpeed), std::move(runFields));

  // The groups are copied here, so their positions must be final by now; the locals still serve to
  // place the groups below.
  std::vector<FormGroup> groups = {substance, subphase, temperature, solution, dealing, run};
  FormGroup commentary = group("Comentary", 10, 8, 60, 2, {text(l::kCommentary, 9)});
  if (dps) {
    FormGroup substrate = group(
        "Substrate", 10, 8, formFormat(&ExperimentHeader::substrateSize),
        {text(l::kSubstrateName, 10), number(l::kSubstrateSize, &ExperimentHeader::substrateSize),
         text(l::kPrepare, 11), text(l::kAngle, 12), text(l::kSubstrateNote, 13)});
    placeBelow(substrate, temperature);
    // Done before the substrate is moved into the list, since its position and field count are
    // needed here.
    placeBelow(commentary, substrate);
    groups.push_back(std::move(substrate));
  } else {
    // Without a substrate the middle column is the tallest: 133 + 7 + 87 = 227, against 64 * 3 + 7
    // * 2 = 206 on the left, so the wide commentary clears both.
    placeBelow(commentary, dealing);
  }
  // The commentary stays last, because the editor places its button bar under the form's last
  // group.
  groups.push_back(std::move(commentary));
  return groups;
}

// The kind told by the file name wins unless it is an import or none; then the deposition flag
// chooses between DPS and ISO, so HYS can come only from the name.
curve::CurveKind formKindOf(const curve::Curve& curve) {
  const std::optional<CurveKind> kind = curve::kindOfPath(curve.fileName);
  if (kind && !curve::isImport(*kind)) return *kind;
  return curve.isDeposition ? CurveKind::DPS : CurveKind::ISO;
}

std::string initialFieldText(const FormGroup& group, const FormField& field,
                             const FormSource& source) {
  // The first field of a group follows the group's rule without the date rule, as the
  // field group itself formats it.
  const bool dateRule = &field != &group.fields.front();
  const auto formatted = [&](double value) {
    return ui::fieldValueText(value, group.decimals, group.valueChars, field.label, dateRule);
  };
  switch (field.source) {
    case FieldSource::text:
      return source.texts[field.text];
    case FieldSource::number:
      return formatted(source.header.*field.number);
    case FieldSource::largestArea:
      return formatted(source.largestArea);
    case FieldSource::zero:
      return formatted(0);
    case FieldSource::processClock:
      return graph::formatClock(source.header.processTime);
    case FieldSource::startClock:
      return graph::formatClock(source.header.startTime);
  }
  return {};
}

}  // namespace parameters
