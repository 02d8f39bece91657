/*
 * Turns table rows into points as they arrive. Text rows are held back until the first row of
 * numbers, which settles once and for all which column holds what and which earlier rows were
 * header. From then on a complete row goes straight to the add callback and is not kept; other
 * rows are only counted. finish moves the report out, so it has to be the last call.
 */
#include "files/point_table.h"

#include <cmath>

#include "platform/cp437.h"

namespace files {

namespace {

constexpr double kAvogadro = 6.02214076e23;

// The dots count towards length: 43 leaves 40 characters and "...". length must be at least 3, or
// the unsigned subtraction wraps.
std::string cut(std::string text, std::size_t length) {
  if (text.size() > length) text = text.substr(0, length - 3) + "...";
  return text;
}

std::string refusalFor(const TextImportReport& report, std::size_t numericColumns) {
  if (numericColumns == 0) return "no lines of numbers";
  std::string named;
  for (const std::string& title : report.titles) {
    if (title.empty()) continue;
    // Converted before the cut, so that the cut counts single-byte characters and cannot split a
    // UTF-8 sequence.
    named += (named.empty() ? "" : ", ") + platform::utf8ToCp437(title);
  }
  // Short enough for "Can't open file \"NAME.EXT\": " before it in a notice.
  if (!named.empty()) return cut("no known columns: " + named, 43);
  return std::to_string(numericColumns) + " numeric columns and no titles";
}

// A "Key : value" row is header, never titles, whatever its words.
bool mayHoldTitles(const TableTextRow& row) {
  return row.headerLine.find(':') == std::string::npos;
}

}  // namespace

PointTable::PointTable(std::size_t numericColumns,
                       std::function<void(const curve::PointValues&)> add)
    : numericColumns_(numericColumns), add_(std::move(add)) {}

void PointTable::addTextRow(TableTextRow row) {
  before_.push_back(std::move(row));
}

// At the first point: the columns from the title row (the last row before the points, or the
// one before it when the last holds their units) or by position, and the header block from
// the rows before; false with the refusal in the report when there are neither titles the
// import knows nor five numeric columns.
bool PointTable::settleColumns() {
  std::size_t headerRows = before_.size();
  if (!before_.empty() && mayHoldTitles(before_.back())) {
    const std::size_t last = before_.size() - 1;
    // Two rows are taken together only when the upper one may be titles and the lower one holds
    // units. If the pair gives no known column, the last row is tried alone below.
    if (last > 0 && mayHoldTitles(before_[last - 1]) && isUnitRow(before_[last].cells)) {
      const ColumnMap byTitle = mapColumns(before_[last - 1].cells, before_[last].cells);
      if (byTitle.any()) {
        report_.titles = before_[last - 1].cells;
        report_.byTitles = true;
        report_.columns = byTitle;
        // Titles and units leave the header block: of four rows before the points, only the first
        // two are then read as header lines.
        headerRows -= 2;
      }
    }
    if (!report_.byTitles) {
      // Stored before it is known whether any title is recognised, because refusalFor names these
      // titles when none is.
      report_.titles = before_.back().cells;
      const ColumnMap byTitle = mapColumns(report_.titles);
      if (byTitle.any()) {
        report_.byTitles = true;
        report_.columns = byTitle;
        --headerRows;
      }
    }
  }
  if (!report_.byTitles) {
    if (numericColumns_ < kColumnQuantities) {
      report_.refusal = refusalFor(report_, numericColumns_);
      return false;
    }
    report_.columns = positionalColumns();
  }
  for (std::size_t i = 0; i < headerRows; ++i) {
    if (!readHeaderLine(before_[i].headerLine, report_.header)) ++report_.passedOver;
  }
  before_.clear();

  // Header values count for the area only if they are here by now, so addHeaderLine has to be
  // called before the first row of numbers.
  const ExportHeader& h = report_.header;
  const bool noArea = !report_.columns.of(ColumnQuantity::area);
  const bool hasTroughArea = report_.columns.of(ColumnQuantity::troughArea).has_value();
  const auto positive = [](const std::optional<float>& v) { return v && *v > 0; };
  if (noArea && hasTroughArea && positive(h.molarMass) && positive(h.concentration) &&
      positive(h.spreadVolume)) {
    report_.areaFromTroughArea = true;
    // Area per molecule is proportional to trough area, so the factor for 1 cm² serves every
    // point.
    areaPerTroughArea_ = areaPerMolecule(1, *h.molarMass, *h.concentration, *h.spreadVolume);
  }
  needed_ = report_.columns.fieldsNeeded();
  return true;
}

bool PointTable::addNumberRow(const std::vector<float>& values) {
  if (!inPoints_) {
    // Set even if settling fails, so the columns are settled at most once.
    inPoints_ = true;
    if (!settleColumns()) return false;
  }
  // The width is tested first because complete indexes the row by column number.
  if (values.size() >= needed_ && complete(values)) {
    add_(make(values));
  } else {
    ++report_.passedOver;
  }
  return true;
}

TextImportReport PointTable::finish() {
  // No row of numbers ever came. Rows holding a single number get a reason of their own, since
  // they would otherwise be reported as no numbers at all.
  if (!inPoints_ && !report_.refusal) {
    bool singleNumbers = false;
    for (const TableTextRow& row : before_) singleNumbers = singleNumbers || row.singleNumber;
    if (singleNumbers) {
      report_.refusal = "only one numeric column";
    } else {
      if (!before_.empty()) report_.titles = before_.back().cells;
      report_.refusal = refusalFor(report_, 0);
    }
  }
  // The flag is set only while making a point, so points is not 0 in the division. A column of
  // zeros leaves the mean empty, which lets applyImportValues fall back on the header's
  // temperature.
  if (temperatureNonZero_) {
    report_.meanTemperature =
        static_cast<float>(temperatureSum_ / static_cast<double>(report_.points));
  }
  return std::move(report_);
}

// Whether every column read has a value (a missing one reads as NaN).
bool PointTable::complete(const std::vector<float>& values) const {
  // Only mapped columns are looked at; a gap in an ignored column does not cost the point.
  for (const std::optional<std::size_t>& column : report_.columns.column) {
    if (column && std::isnan(values[*column])) return false;
  }
  return true;
}

curve::PointValues PointTable::make(const std::vector<float>& values) {
  curve::PointValues p;
  p.time = value(values, ColumnQuantity::time);
  p.troughArea = value(values, ColumnQuantity::troughArea);
  p.area = report_.areaFromTroughArea ? static_cast<float>(p.troughArea * areaPerTroughArea_)
                                      : value(values, ColumnQuantity::area);
  p.pressure = value(values, ColumnQuantity::pressure);
  p.temperature = value(values, ColumnQuantity::temperature);
  // Zeros count in the mean once any temperature differs from 0: 20, 0 and 22 give 14.
  temperatureSum_ += p.temperature;
  temperatureNonZero_ = temperatureNonZero_ || p.temperature != 0;
  ++report_.points;
  return p;
}

float PointTable::value(const std::vector<float>& values, ColumnQuantity quantity) const {
  const std::optional<std::size_t>& column = report_.columns.of(quantity);
  // A quantity without a column reads as 0 in every point.
  if (!column) return 0;
  // Quantities are numbered from 1, the meanings from 0.
  const ColumnMeaning& m = report_.columns.meaning[static_cast<std::size_t>(quantity) - 1];
  const float raw = values[*column];
  if (m.scale == 1 && m.offset == 0) return raw;
  // Scale first, then offset: raw 5 with scale 2 and offset 1 gives 11.
  return static_cast<float>(raw * m.scale + m.offset);
}

double areaPerMolecule(double troughArea, double molarMass, double concentration,
                       double spreadVolume) {
  // 1e16 turns cm² into Å², and 1e-6 turns mg/ml times µl into grams. S = 100, M = 300, Cv = 1 and
  // v1 = 50 give about 9.96 Å². The three divisors must not be 0; settleColumns checks its header
  // values before calling.
  return troughArea * 1e16 * molarMass / (kAvogadro * concentration * spreadVolume * 1e-6);
}

}  // namespace files
