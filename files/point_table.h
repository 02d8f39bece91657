#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "curve/point_block.h"
#include "files/column_titles.h"
#include "files/export_header.h"

namespace files {

// What an import found besides its points.
struct TextImportReport {
  // Why the file cannot be imported (code page 437, short enough for a notice). When set, no
  // point was passed on, except from a workbook found damaged part way through its worksheet:
  // the points it passed on before are to be given up with the file.
  std::optional<std::string> refusal;
  ExportHeader header;
  bool byTitles = false;
  // The titles of the title line, UTF-8 (empty without one).
  std::vector<std::string> titles;
  ColumnMap columns;
  std::size_t points = 0;
  // Lines that are neither empty, nor a point, nor the title line (with its units line), nor
  // a "Key : value" line before the points.
  std::size_t passedOver = 0;
  // The file has trough area but no area per molecule, and A was computed from S with the
  // header's M, Cv and v1.
  bool areaFromTroughArea = false;
  // The mean of the temperature column when some point's temperature is not 0.
  std::optional<float> meanTemperature;
};

// A row of a table before its points that is not a row of numbers: its cells as UTF-8 texts
// (the titles, or the units under them) and the row as a "Key : value" header line.
struct TableTextRow {
  std::vector<std::string> cells;
  std::string headerLine;
  // The row is a single number (a row of numbers needs two).
  bool singleNumber = false;
};

// The rows of a table of points, from a text file or a worksheet, made into points: an
// optional block of "Key : value" rows, a row of column titles, optionally a row of their
// units under it, then one point per row, the columns read by their titles (see
// recogniseTitle) in any order and the others ignored; without titles the import knows, five
// or more numeric columns are read in the program's own order (time, trough area, area,
// pressure, temperature).
class PointTable {
 public:
  // numericColumns: the usual number of cells of the table's rows of numbers.
  PointTable(std::size_t numericColumns, std::function<void(const curve::PointValues&)> add);

  // Whether the first point has come: rows are then points or passed over.
  bool inPoints() const { return inPoints_; }
  // A row before the points that is no row of numbers.
  void addTextRow(TableTextRow row);
  // A "Key : value" line (UTF-8) from outside the table, such as another worksheet: its value
  // is taken when its key is one the header knows, and nothing is said of it otherwise.
  void addHeaderLine(const std::string& line) { readHeaderLine(line, report_.header); }
  // A row of numbers (each cell's value; NaN for a missing one). The first one settles the
  // columns from the rows before; false when the table is refused then, and nothing more is
  // to be added.
  bool addNumberRow(const std::vector<float>& values);
  // A row after the points that holds no point.
  void passOver() { ++report_.passedOver; }
  // The report once every row was added.
  TextImportReport finish();

 private:
  bool settleColumns();
  bool complete(const std::vector<float>& values) const;
  curve::PointValues make(const std::vector<float>& values);
  float value(const std::vector<float>& values, ColumnQuantity quantity) const;

  std::size_t numericColumns_;
  std::function<void(const curve::PointValues&)> add_;
  TextImportReport report_;
  std::vector<TableTextRow> before_;
  bool inPoints_ = false;
  std::size_t needed_ = 0;
  double areaPerTroughArea_ = 0;
  double temperatureSum_ = 0;
  bool temperatureNonZero_ = false;
};

// Area per molecule (Å²) from trough area S (cm²), molar mass M, concentration Cv (mg/ml)
// and spread volume v1 (µl): the trough area shared by the molecules spread.
double areaPerMolecule(double troughArea, double molarMass, double concentration,
                       double spreadVolume);

}  // namespace files
