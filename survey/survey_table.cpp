/*
 * Turns curves that have already been read into the tab-separated lines of a survey table. The
 * title line and the file lines step through the same column lists in the same order, first the
 * parameters by index and then the result blocks, and that shared order is what keeps a cell under
 * its title. Both depend on the same column selection and largest list counts, so one SurveyTable
 * has to serve a whole table, and the counts must be known before its first line is made. The
 * helpers above the class methods choose the value for a column and turn it into cell text.
 */
#include "survey/survey_table.h"

#include <algorithm>
#include <initializer_list>

#include "files/header_formats.h"
#include "files/output_guard.h"
#include "survey/cell_text.h"

namespace survey {

namespace {

using analysis::ResultEntry;
using analysis::ResultList;
using curve::CurveKind;
using curve::ExperimentHeader;
using files::formFormat;

constexpr std::string_view kLineEnd = "\r\n";

// The columns of a block in the order their cells stand within one entry.
constexpr std::initializer_list<int> kAxColumns = {column::kAx, column::kCompressibility,
                                                   column::kExpansion, column::kSlope};
constexpr std::initializer_list<int> kAmColumns = {column::kAm, column::kAggregation};
constexpr std::initializer_list<int> kStrokeColumns = {
    column::kStroke,     column::kSubstrateSpeed, column::kDryTime,
    column::kAreaChange, column::kSubstrateArea,  column::kTransferRatio};

// The tab goes in front of the text, so the line must already hold its first cell.
void addCell(std::string& line, std::string_view text) {
  line += '\t';
  line += text;
}

// A tab with nothing after it is an empty cell, so count tabs add exactly count cells.
void addEmptyCells(std::string& line, std::size_t count) {
  line.append(count, '\t');
}

std::size_t entryCount(const ResultList& list) {
  std::size_t count = 0;
  for (auto it = list.begin(); it != list.end(); ++it) ++count;
  return count;
}

// Texts are numbered from 1: number 1 reads texts[0]. A number of 0 would wrap round to a huge
// index, as the type is unsigned.
const std::string& text(const curve::Curve& curve, std::size_t number) {
  return curve.texts[number - 1];
}

std::string textCell(const curve::Curve& curve, std::size_t number) {
  return cellText(text(curve, number));
}

std::string commaTextCell(const curve::Curve& curve, std::size_t number) {
  return withDecimalCommas(cellText(text(curve, number)));
}

// A number as its field in the parameter form shows it, with a decimal comma.
std::string numberCell(float value, files::NumberFormat format) {
  return withDecimalCommas(files::numberText(value, format));
}

// The text of one parameter column. Returning an empty string does not drop the cell: fileLine
// still adds its tab, so the columns after it stay in place. The relaxation time is given for HYS
// only, the deposition pressure for every kind but ISO, and the substrate columns for DPS only.
std::string parameterCell(int index, const TakingPart& file, const curve::Curve& curve) {
  const curve::ExperimentHeader& h = curve.header;
  const bool deposition = file.kind == CurveKind::DPS;
  switch (index) {
    case column::kDate:
      return cellText(file.file.dateText);
    case column::kSubstance:
      return textCell(curve, 1);
    case column::kMolarMass:
      return numberCell(h.molarMass, formFormat(&ExperimentHeader::molarMass));
    case column::kSubphase:
      return textCell(curve, 2);
    case column::kDopant:
      return commaTextCell(curve, 3);
    case column::kAirTemperature:
      return commaTextCell(curve, 4);
    case column::kSubphaseTemperature:
      return commaTextCell(curve, 5);
    case column::kSolvent:
      return textCell(curve, 6);
    case column::kConcentration:
      return numberCell(h.concentration, formFormat(&ExperimentHeader::concentration));
    case column::kSolventDate:
      return textCell(curve, 7);
    case column::kSolutionVolume:
      return commaTextCell(curve, 8);
    case column::kSpreadVolume:
      return numberCell(h.spreadVolume, formFormat(&ExperimentHeader::spreadVolume));
    case column::kInitialArea:
      // The value comes from the curve's ranges, not from the header; only the number format is
      // that of the header's areaMaximum field.
      return numberCell(curve.ranges.areaMax, formFormat(&ExperimentHeader::areaMaximum));
    case column::kEvaporationTime:
      return numberCell(h.evaporationTime, formFormat(&ExperimentHeader::evaporationTime));
    case column::kRelaxationTime:
      if (file.kind != CurveKind::HYS) return {};
      return numberCell(h.relaxationTime, formFormat(&ExperimentHeader::relaxationTime));
    case column::kBarrierSpeed:
      return numberCell(h.barrierSpeed, formFormat(&ExperimentHeader::barrierSpeed));
    case column::kCompressionRate:
      // The form always shows 0 there, written as the barrier speed above it.
      return numberCell(0, formFormat(&ExperimentHeader::barrierSpeed));
    case column::kDepositionPressure:
      if (file.kind == CurveKind::ISO) return {};
      return numberCell(h.depositionPressure, formFormat(&ExperimentHeader::depositionPressure));
    case column::kSubstrateName:
      return deposition ? textCell(curve, 11) : std::string();
    case column::kSubstrateSize:
      return deposition ? numberCell(h.substrateSize, formFormat(&ExperimentHeader::substrateSize))
                        : std::string();
    case column::kSubstratePrepare:
      return deposition ? textCell(curve, 12) : std::string();
    case column::kSubstrateAngle:
      return deposition ? commaTextCell(curve, 13) : std::string();
    case column::kSubstrateNote:
      return deposition ? textCell(curve, 14) : std::string();
    default:
      return {};
  }
}

// Returns text rather than a number because the stroke direction is a letter. Any index not named
// here falls through to the transfer ratio, so only members of kStrokeColumns may be passed.
std::string strokeCell(int index, const ResultEntry& e) {
  switch (index) {
    case column::kStroke:
      return e.upStroke ? "U" : "D";
    case column::kSubstrateSpeed:
      return formatResult(e.result1);
    case column::kDryTime:
      return formatResult(e.result3);
    case column::kAreaChange:
      return formatResult(e.areaChange);
    case column::kSubstrateArea:
      return formatResult(e.substrateArea);
    default:
      return formatResult(e.transferRatio);
  }
}

// Any index other than the three named gives result4, the slope, so a column added to kAxColumns
// needs its own case here.
float axResult(int index, const ResultEntry& e) {
  switch (index) {
    case column::kAx:
      return e.result1;
    case column::kCompressibility:
      return e.result2;
    case column::kExpansion:
      return e.result3;
    default:
      return e.result4;
  }
}

// The Collapse and Points columns have two cells per entry.
std::size_t cellsPerEntry(int column) {
  // Decided by the same second title that makes titleLine write two titles, so padding and titles
  // cannot disagree.
  return kColumns[static_cast<std::size_t>(column)].secondOutputTitle.empty() ? 1 : 2;
}

float amResult(int index, const ResultEntry& e) {
  return index == column::kAm ? e.result1 : e.result2;
}

}  // namespace

// A block whose largest count is 0 gets neither titles nor cells, so its selected columns are
// reported here. The blocks are not gone through by column index, hence the final sort.
std::vector<int> SurveyTable::unfilledColumns() const {
  std::vector<int> unfilled;
  const auto block = [&](std::initializer_list<int> columns, std::uint16_t maximum) {
    if (maximum != 0) return;
    for (const int c : columns) {
      if (selected(c)) unfilled.push_back(c);
    }
  };
  block(kAxColumns, maxima_.ax);
  block(kAmColumns, maxima_.am);
  block({column::kCollapse}, maxima_.collapse);
  block({column::kPoints}, maxima_.points);
  block(kStrokeColumns, maxima_.deposition);
  std::sort(unfilled.begin(), unfilled.end());
  return unfilled;
}

// Titles run entry by entry, not column by column: with two Ax columns selected and a largest
// count of 2, the numbers appended to the titles are 1, 1, 2, 2. A count of 0 adds no titles.
std::string SurveyTable::titleLine() const {
  std::string line = "Name";
  for (int i = 0; i <= column::kLastParameter; ++i) {
    if (selected(i)) addCell(line, kColumns[static_cast<std::size_t>(i)].outputTitle);
  }
  const auto block = [&](std::initializer_list<int> columns, std::uint16_t maximum) {
    // A count can be 65535, past which a 16-bit counter would wrap and never end the loop.
    for (int n = 1; n <= maximum; ++n) {
      for (const int c : columns) {
        if (!selected(c)) continue;
        const ColumnSpec& spec = kColumns[static_cast<std::size_t>(c)];
        addCell(line, std::string(spec.outputTitle) + std::to_string(n));
        if (!spec.secondOutputTitle.empty()) {
          addCell(line, std::string(spec.secondOutputTitle) + std::to_string(n));
        }
      }
    }
  };
  block(kAxColumns, maxima_.ax);
  block(kAmColumns, maxima_.am);
  block({column::kCollapse}, maxima_.collapse);
  block({column::kPoints}, maxima_.points);
  block(kStrokeColumns, maxima_.deposition);
  line += kLineEnd;
  return line;
}

std::string SurveyTable::fileLine(const TakingPart& file, const curve::Curve& curve) const {
  std::string line = cellText(file.file.name);
  for (int i = 0; i <= column::kLastParameter; ++i) {
    if (selected(i)) addCell(line, parameterCell(i, file, curve));
  }

  // A block of a list: the cells of each entry, then empty cells up to the largest count.
  const auto block = [&](std::initializer_list<int> columns, const ResultList& list,
                         std::uint16_t maximum, auto&& cell) {
    // Cells one entry takes up with the current selection; needed only for the padding.
    std::size_t perEntry = 0;
    for (const int c : columns) {
      if (selected(c)) perEntry += cellsPerEntry(c);
    }
    if (perEntry == 0) return;
    std::size_t written = 0;
    // A list can have an entry without holding results. Then written stays 0 and the whole block
    // is padded.
    if (list.holdsResults()) {
      for (const ResultEntry& entry : list) {
        for (const int c : columns) {
          if (selected(c)) addCell(line, cell(c, entry));
        }
      }
      written = entryCount(list);
    }
    // With two single-cell columns selected, a largest count of 3 and one entry written, this adds
    // (3 - 1) * 2 = 4 empty cells. The comparison must come first: the subtraction is unsigned and
    // would wrap if the list had more entries than the largest count.
    if (written < maximum) addEmptyCells(line, (maximum - written) * perEntry);
  };
  block(kAxColumns, curve.axList, maxima_.ax,
        [](int c, const ResultEntry& e) { return formatResult(axResult(c, e)); });
  block(kAmColumns, curve.amList, maxima_.am,
        [](int c, const ResultEntry& e) { return formatResult(amResult(c, e)); });
  // Collapse and Points give two cells per entry: A and Π.
  const auto pointCells = [](int, const ResultEntry& e) {
    // The tab inside the text makes one addCell call produce two cells, matching the 2 that
    // cellsPerEntry counts for these columns.
    return formatResult(e.result1) + '\t' + formatResult(e.result2);
  };
  block({column::kCollapse}, curve.collapseList, maxima_.collapse, pointCells);
  block({column::kPoints}, curve.pointsList, maxima_.points, pointCells);
  // The list pointer may be null, so it is tested before it is used. Strokes are written without
  // regard to the largest count, since no block follows that padding would have to align.
  if (file.kind == CurveKind::DPS && curve.depositionList != nullptr &&
      curve.depositionList->holdsResults()) {
    for (const ResultEntry& entry : *curve.depositionList) {
      for (const int c : kStrokeColumns) {
        if (selected(c)) addCell(line, strokeCell(c, entry));
      }
    }
  }
  line += kLineEnd;
  return line;
}

// Matches the start that titleLine writes, so the two must change together. "Name" alone is a
// table with no further columns; asking for a tab otherwise keeps a first line such as "Names"
// from matching. If no first line is found, the answer is false.
bool isSurveyTable(std::string_view head) {
  const std::optional<std::string_view> line = files::firstLineOf(head);
  return line && (*line == "Name" || line->starts_with("Name\t"));
}

}  // namespace survey
