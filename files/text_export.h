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
#include "files/point_table.h"

namespace files {

// The import of a text file of points, in any of the layouts it accepts:
// - the program's own: one point per line, five fields time, trough area, area, pressure,
//   temperature, separated by tabs, with no titles;
// - instrument exports and spreadsheets' CSV: an optional block of "Key : value" lines, a
//   line of column titles (optionally with a line of their units under it) and one point per
//   line, the columns read by their titles (see recogniseTitle) in any order, the others
//   ignored;
// - files with five or more numeric columns without recognisable titles, read like the
//   program's own.
// A UTF-8 byte order mark at the start is dropped, and the text ends at a DOS end-of-text mark
// (Ctrl+Z). Fields are separated by tabs, semicolons, commas (then only with a decimal point)
// or runs of blanks, the separator told from the lines themselves; a field in double quotes
// may hold the separator. Numbers are read whole, with a decimal point or a decimal comma, in
// exponent notation or not. Lines end in CR LF, LF or CR. Empty lines are passed over silently; any
// other line that holds no point (a missing value, such as NaN, in a column that is read included)
// is passed over and counted; a missing value in a column that is not read costs nothing.

// Reads the text, passing each point to add in file order.
TextImportReport importTextPoints(std::string_view text,
                                  const std::function<void(const curve::PointValues&)>& add);

// The notices an import gives (code page 437, each at most 75 characters): how many lines
// were passed over, and for an isotherm why A or Π stays 0 when the file has no column for
// it, and that n is computed at 0 °C when the file gives no temperature (neither a column nor
// a header value) and none was given for it (temperatureGiven).
std::vector<std::string> importNotices(const TextImportReport& report, bool isotherm,
                                       bool temperatureGiven = false);

// Takes the header values and the mean temperature over into a text import's header and
// texts: name, subphase and solvent texts, the date fields and start time, M, Cv and v1, the
// air temperature, and the subphase temperature (the mean of the temperature column when
// there is one, else the header's).
void applyImportValues(const TextImportReport& report, curve::ExperimentHeader& header,
                       std::array<std::string, curve::kAllTexts>& texts);

// A temperature as a parameter text: two decimals, or one when the second is 0 ("25.0").
std::string temperatureText(float celsius);

}  // namespace files
