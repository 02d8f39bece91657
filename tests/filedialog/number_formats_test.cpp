// The parameter form, the survey table and the file dialog's preview write a header value
// in the format the core's table gives it.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "filedialog/preview.h"
#include "files/curve_record.h"
#include "files/header_formats.h"
#include "parameters/parameter_form_layout.h"
#include "survey/cell_text.h"
#include "survey/survey_table.h"

namespace {

using curve::CurveKind;
using curve::ExperimentHeader;

struct FieldCase {
  float ExperimentHeader::*member;
  CurveKind kind;
  int surveyColumn;
  int previewBox;  // -1 where the preview does not show the value
};

// areaMaximum stands for the curve's largest area, which the form and the survey show.
constexpr FieldCase kFields[] = {
    {&ExperimentHeader::molarMass, CurveKind::ISO, survey::column::kMolarMass, 0},
    {&ExperimentHeader::concentration, CurveKind::ISO, survey::column::kConcentration, 2},
    {&ExperimentHeader::spreadVolume, CurveKind::ISO, survey::column::kSpreadVolume, 4},
    {&ExperimentHeader::areaMaximum, CurveKind::ISO, survey::column::kInitialArea, -1},
    {&ExperimentHeader::evaporationTime, CurveKind::ISO, survey::column::kEvaporationTime, 5},
    {&ExperimentHeader::relaxationTime, CurveKind::HYS, survey::column::kRelaxationTime, -1},
    {&ExperimentHeader::barrierSpeed, CurveKind::ISO, survey::column::kBarrierSpeed, 6},
    {&ExperimentHeader::depositionPressure, CurveKind::P_T, survey::column::kDepositionPressure, 7},
    {&ExperimentHeader::substrateSize, CurveKind::DPS, survey::column::kSubstrateSize, 9},
};

// Values that tell the formats apart: by their decimals, by what a narrow box cuts and by a
// minus that rounds away.
constexpr float kValues[] = {12.3456789f, 98765.4321f, -0.00001f, -1.5f};

const files::HeaderFormat& formatOf(float ExperimentHeader::*member) {
  for (const files::HeaderFormat& f : files::kHeaderFormats) {
    if (f.member == member) return f;
  }
  throw std::logic_error("no format");
}

std::optional<std::string> formText(const FieldCase& c, const ExperimentHeader& h, float area) {
  const std::array<std::string, curve::kAllTexts> texts{};
  const parameters::FormSource source{h, texts, area};
  for (const parameters::FormGroup& g : parameters::parameterFormLayout(c.kind)) {
    for (const parameters::FormField& f : g.fields) {
      const bool largestArea = f.source == parameters::FieldSource::largestArea;
      if ((largestArea && c.member == &ExperimentHeader::areaMaximum) ||
          (f.source == parameters::FieldSource::number && f.number == c.member)) {
        return parameters::initialFieldText(g, f, source);
      }
    }
  }
  return std::nullopt;
}

std::string surveyCell(const FieldCase& c, const curve::Curve& curve) {
  survey::ColumnChecks checks;
  checks.set(static_cast<std::size_t>(c.surveyColumn));
  survey::TakingPart file;
  file.kind = c.kind;
  const std::string line = survey::SurveyTable(checks, {}).fileLine(file, curve);
  return line.substr(1, line.size() - 3);  // between the tab after the empty name and CR LF
}

TEST(NumberFormats, FormSurveyAndPreviewWriteAFieldByTheTable) {
  for (const FieldCase& c : kFields) {
    const files::HeaderFormat& format = formatOf(c.member);
    for (const float value : kValues) {
      SCOPED_TRACE(testing::Message() << "column " << c.surveyColumn << " value " << value);
      files::CurveRecord record;
      record.kind = c.kind;
      record.header.*c.member = value;
      if (c.kind == CurveKind::DPS) record.depositionList.push_back({});
      curve::Curve curve("");
      curve.header = record.header;
      curve.ranges.areaMax = value;

      const std::string text = files::numberText(value, format.form);
      EXPECT_EQ(formText(c, record.header, value), text);
      EXPECT_EQ(surveyCell(c, curve), survey::withDecimalCommas(text));

      if (c.previewBox < 0) {
        EXPECT_EQ(format.preview.width, 0);
        continue;
      }
      const std::optional<filedialog::PreviewTexts> preview =
          filedialog::previewTexts(files::serializeCurveRecord(record), c.kind);
      ASSERT_TRUE(preview.has_value());
      const std::string shown =
          files::numberText(value, format.preview).substr(0, format.preview.width);
      // The molar mass follows the substance's name, here empty.
      EXPECT_EQ((*preview)[static_cast<std::size_t>(c.previewBox)],
                c.previewBox == 0 ? " M=" + shown : shown);
    }
  }
}

}  // namespace
