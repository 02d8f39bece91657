#pragma once

#include <array>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figures/compression_modulus.h"

namespace figures {

// How numbers are written: with a decimal point, or with a decimal comma for spreadsheets
// that want one.
enum class DecimalMark : char { point = '.', comma = ',' };

// A single as the shortest text that reads back as the same single.
std::string shortestText(double value, DecimalMark mark);
// A value with a fixed number of decimals.
std::string fixedText(double value, int decimals, DecimalMark mark);

// The titles of the table's three columns for a record: A, Π and Cs⁻¹.
inline constexpr std::array<const char*, 3> kModulusTitles = {"A, Å²", "Π, mN/m", "Cs⁻¹, mN/m"};

// The modulus curve of one record, named for the table.
struct ModulusTable {
  std::string name;
  std::vector<ModulusPoint> points;
};

// The tab-separated table (UTF-8, LF line ends): a title line, then one line per point with A,
// Π and Cs⁻¹. Several records stand side by side, three columns each, their names in the
// titles; a record with fewer points leaves its cells empty below its last point.
void writeModulusTable(std::ostream& out, std::span<const ModulusTable> tables, DecimalMark mark);
// True when head, the start of a file, is the start of such a table: its title line ends with
// the last record's Cs⁻¹ title.
bool isModulusTable(std::string_view head);

// What the command says of a maximum at the edge of the stretch searched.
inline constexpr const char* kModulusEdgeWarning =
    "warning: the maximum lies at the edge of the stretch searched, it may be no peak";

// The summary of one record: the largest Cs⁻¹ at Π ≥ the request's bound, the Π and A where it
// occurs, the phase there and the bound, then the lift-off area; or that the record has no
// compression part or no point at that bound.
std::string modulusSummary(const std::string& name, const ModulusResult& result,
                           const ModulusRequest& request, DecimalMark mark);

}  // namespace figures
