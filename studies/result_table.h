#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "figures/modulus_table.h"

namespace studies {

using figures::DecimalMark;

// A command's numbers as a table: its column titles, exactly as the tab-separated file and the
// Python module name them, and its rows, with an empty cell where a value does not exist.
struct ResultTable {
  std::vector<std::string> titles;
  std::vector<std::vector<std::optional<double>>> rows;

  // The column of a title, for readers of the table.
  std::optional<std::size_t> column(const std::string& title) const;
};

// A value as the table writes it, with the decimal mark asked for: a value that is a single
// (as the records hold them) as the shortest text of that single, any other with nine
// significant digits.
std::string cellText(double value, DecimalMark mark);

// The table as tab-separated text: the title line, then one line per row, LF line ends.
void writeResultTable(std::ostream& out, const ResultTable& table, DecimalMark mark);

}  // namespace studies
