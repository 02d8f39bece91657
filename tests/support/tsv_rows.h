/*
 * Splits tab-separated text into rows of cells for tests; a '\r' before a line end stays in the
 * last cell.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace test_support {

// The cells of a tab-separated text, line by line.
inline std::vector<std::vector<std::string>> rowsOf(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      cells.push_back(line.substr(start, tab - start));
    // The rest after the last tab: "a\t" gives two cells, an empty line one.
    cells.push_back(line.substr(start));
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace test_support
