// The survey's parameter cells hold the texts the curve's parameter form shows, with a
// decimal comma where the column has one.
#include <string>
#include <vector>

#include "graph/curve_screen.h"
#include "graph/window_switching.h"
#include "parameters/parameter_window.h"
#include "survey/cell_text.h"
#include "survey/run_survey.h"
#include "tests/filedialog/file_dialog_fixture.h"
#include "tests/survey/survey_fixture.h"

namespace filedialog_test {
namespace {

// Pairs a survey column's number with the label by which the form's field is looked up. A label
// must match byte for byte. Some literals are split after a hex escape because a following C is
// itself a hex digit and would be read as part of the escape.
struct FormColumn {
  int column;
  const char* label;
  // True where the survey writes a decimal comma for the form's point. Names, notes and the other
  // plain texts keep their points.
  bool comma;
};

// Every parameter column but the date, with the label of the form field it shows.
constexpr FormColumn kFormColumns[] = {
    {1, "name", false},
    {2, "M", true},
    {3, "compose", false},
    {4, "Concentr", true},
    {5,
     "air, \xF8"
     "C",
     true},
    {6,
     "subphase, \xF8"
     "C",
     true},
    {7, "solvent", false},
    {8, "Cv,mg/ml", true},
    {9, "data", false},
    {10, "V, ml", true},
    {11, "v1, mkl", true},
    {12, "Ai, A\xFD", true},
    {13, "T evap, min", true},
    {14, "Trelax, sec", true},
    {15, "V bar, cm/min", true},
    {16, "V, A\xFD/(mol*min)", true},
    {17, "\x14 dep, mN/m", true},
    {18, "Name", false},
    {19, "S, cm\xFD", true},
    {20, "Prepare", false},
    {21, "Angle", true},
    {22, "note", false},
};

// The cells of the first line of text.
std::vector<std::string> cellsOf(const std::string& text) {
  // Without a CR LF, find returns npos and the whole text is taken as the line.
  const std::string line = text.substr(0, text.find("\r\n"));
  std::vector<std::string> cells;
  std::size_t at = 0;
  // Empty cells are kept, so a cell's index stays its column's place: "I.ISO\t\t5" gives "I.ISO",
  // an empty cell and "5".
  for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) {
    cells.push_back(line.substr(at, tab - at));
  }
  // The last cell has no tab after it; a line with n tabs gives n + 1 cells.
  cells.push_back(line.substr(at));
  return cells;
}

class SurveyCells : public FileDialogTest {};

TEST_F(SurveyCells, ParameterCellsAreTheFormsTexts) {
  files::CurveRecord iso = survey_test::isothermRecord();
  // The numbers have more digits than a short format keeps, and the tiny negative volume may round
  // to zero, where a leftover minus would show.
  iso.header.molarMass = 1234.5678f, iso.header.concentration = 0.000125f;
  iso.header.spreadVolume = -0.00001f, iso.header.barrierSpeed = 12.3456f;
  // Texts with points stand in both sorts of column, so a comma too many or too few makes a cell
  // differ.
  iso.texts = {"Behenic acid", "water 1.5", "CdCl2 1.0", "21.5", "20.25",
               "chloroform",   "12.03.97",  "10.5",      "note", "comment"};
  files::CurveRecord dps = survey_test::depositionRecord();
  dps.texts[11] = "etched 2.5", dps.texts[12] = "90.0", dps.texts[13] = "n";
  dps.header.substrateSize = 3.14159f;
  files::CurveRecord hys = survey_test::hysteresisRecord();
  hys.header.relaxationTime = 59.99999f;
  survey_test::writeRecord(folder, "CELLS/I.ISO", iso);
  survey_test::writeRecord(folder, "CELLS/D.DPS", dps);
  survey_test::writeRecord(folder, "CELLS/H.HYS", hys);
  survey_test::writeRecord(folder, "CELLS/P.P_T", survey_test::pressureTimeRecord());
  start("wait 100\n");

  survey::SurveyRequest request;
  request.directory = "D:\\CELLS\\";
  request.mask = ".*";
  for (const FormColumn& c : kFormColumns) request.columns.set(c.column);
  request.outputPath = "D:\\CELLS.TXT";
  survey::SurveyProgress quiet;
  // One line for each of the four records written above.
  ASSERT_EQ(survey::runSurvey(request, dos(), files::fileStore(), quiet).lines, 4u);
  const std::string table = folder.read("CELLS.TXT");

  for (const char* name : {"D.DPS", "H.HYS", "I.ISO", "P.P_T"}) {
    SCOPED_TRACE(name);
    curve::Curve* curve = openCurve(std::string("D:\\CELLS\\") + name);
    ASSERT_NE(curve, nullptr);
    const parameters::ParameterWindow& form = *parameters::parameterWindowOf(*curve);
    // The CR LF in front and the tab behind tie the match to a whole name at the start of a line.
    // The heading line comes first, so each record's line has a CR LF before it.
    const std::size_t start = table.find(std::string("\r\n") + name + "\t");
    ASSERT_NE(start, std::string::npos);
    const std::vector<std::string> cells = cellsOf(table.substr(start + 2));
    // One cell more than the columns, for the file's name in front; hence the i + 1 below.
    ASSERT_EQ(cells.size(), std::size(kFormColumns) + 1);
    for (std::size_t i = 0; i < std::size(kFormColumns); ++i) {
      const FormColumn& c = kFormColumns[i];
      const ui::EditField* field = form.field(c.label);
      // A form without this field, as happens for some curve kinds, calls for an empty cell in the
      // survey.
      const std::string shown =
          field == nullptr ? std::string() : survey::cellText(field->valueText);
      // A field that shows "21.5" is expected as "21,5" in a comma column and unchanged in the
      // others.
      EXPECT_EQ(cells[i + 1], c.comma ? survey::withDecimalCommas(shown) : shown) << c.label;
    }
    // Closes this record's windows before the next is opened; the form is not used after this.
    graph::disposeWindowList();
  }
}

}  // namespace
}  // namespace filedialog_test
