#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curve/curve.h"
#include "curve/experiment_header.h"
#include "curve/point_block.h"
#include "files/column_titles.h"
#include "files/export_header.h"

namespace files {

// The import of a text file of points, in any of the layouts it accepts:
// - the program's own: one point per line, five fields time, trough area, area, pressure,
//   temperature, separated by tabs, with no titles;
// - instrument exports: an optional block of "Key : value" lines, a line of column titles
//   and one point per line, the columns read by their titles (see recogniseTitle) in any
//   order, the others ignored;
// - files with five or more numeric columns without recognisable titles, read like the
//   program's own.
// A UTF-8 byte order mark at the start is dropped, and the text ends at a DOS end-of-text mark
// (Ctrl+Z). Fields are separated by tabs, semicolons,
// commas (then only with a decimal point) or runs of blanks, the separator told from the lines
// themselves; numbers are read whole, with a decimal point or a decimal comma, in exponent
// notation or not. Lines end in CR LF, LF or CR.
// Empty lines are passed over silently; any other line that holds no point (a missing value,
// such as NaN, in a column that is read included) is passed over and counted; a missing value
// in a column that is not read costs nothing.

// What an import found besides its points.
struct TextImportReport {
  // Why the file cannot be imported (code page 437, short enough for a notice); when set,
  // no point was passed on.
  std::optional<std::string> refusal;
  ExportHeader header;
  bool byTitles = false;
  // The titles of the title line, UTF-8 (empty without one).
  std::vector<std::string> titles;
  ColumnMap columns;
  std::size_t points = 0;
  // Lines that are neither empty, nor a point, nor the title line, nor a "Key : value" line
  // before the points.
  std::size_t passedOver = 0;
  // The file has trough area but no area per molecule, and A was computed from S with the
  // header's M, Cv and v1.
  bool areaFromTroughArea = false;
  // The mean of the temperature column when some point's temperature is not 0.
  std::optional<float> meanTemperature;
};

// Reads the text, passing each point to add in file order.
TextImportReport importTextPoints(std::string_view text,
                                  const std::function<void(const curve::PointValues&)>& add);

// Area per molecule (Å²) from trough area S (cm²), molar mass M, concentration Cv (mg/ml)
// and spread volume v1 (µl): the trough area shared by the molecules spread.
double areaPerMolecule(double troughArea, double molarMass, double concentration,
                       double spreadVolume);

// The notices an import gives (code page 437, each at most 75 characters): how many lines
// were passed over, and for an isotherm why A or Π stays 0 when the file has no column for
// it.
std::vector<std::string> importNotices(const TextImportReport& report, bool isotherm);

// Takes the header values and the mean temperature over into a text import's header and
// texts: name, subphase and solvent texts, the date fields and start time, M, Cv and v1, the
// air temperature, and the subphase temperature (the mean of the temperature column when
// there is one, else the header's).
void applyImportValues(const TextImportReport& report, curve::ExperimentHeader& header,
                       std::array<std::string, curve::kAllTexts>& texts);

// A temperature as a parameter text: two decimals, or one when the second is 0 ("25.0").
std::string temperatureText(float celsius);

}  // namespace files
