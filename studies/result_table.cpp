#include "studies/result_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace studies {

std::optional<std::size_t> ResultTable::column(const std::string& title) const {
  const auto found = std::find(titles.begin(), titles.end(), title);
  if (found == titles.end()) return std::nullopt;
  return static_cast<std::size_t>(found - titles.begin());
}

std::string cellText(double value, DecimalMark mark) {
  if (!std::isfinite(value)) return "";
  // A value a record holds as it is (a single) is written as that single's shortest text.
  if (static_cast<double>(static_cast<float>(value)) == value)
    return figures::shortestText(value, mark);
  char text[48];
  // A value that is zero but for the last bits of a difference is written as 0.
  std::snprintf(text, sizeof text, "%.9g", value == 0 ? 0.0 : value);
  std::string shown(text);
  if (mark == DecimalMark::comma) std::replace(shown.begin(), shown.end(), '.', ',');
  return shown;
}

void writeResultTable(std::ostream& out, const ResultTable& table, DecimalMark mark) {
  for (std::size_t c = 0; c < table.titles.size(); ++c) out << (c ? "\t" : "") << table.titles[c];
  out << '\n';
  for (const auto& row : table.rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c) out << '\t';
      if (row[c]) out << cellText(*row[c], mark);
    }
    out << '\n';
  }
}

}  // namespace studies
