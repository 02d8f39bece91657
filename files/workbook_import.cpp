#include "files/workbook_import.h"

#include <cmath>
#include <limits>

#include "files/workbook_reader.h"

namespace files {

namespace {

using Cell = WorksheetCell;
using Row = std::vector<WorksheetCell>;

std::size_t cellsOf(const Row& row, Cell::Kind kind) {
  std::size_t count = 0;
  for (const Cell& cell : row) count += cell.kind == kind ? 1 : 0;
  return count;
}

// A row of numbers: at least one, and nothing but empty or missing cells besides.
bool isNumberRow(const Row& row) {
  return cellsOf(row, Cell::Kind::number) > 0 && cellsOf(row, Cell::Kind::text) == 0;
}

// The row as "Key : value": the first cell's text when it holds the colon, else the first
// cell, a colon and the other cells.
std::string headerLineOf(const Row& row) {
  std::string line;
  bool first = true;
  for (const Cell& cell : row) {
    if (cell.kind == Cell::Kind::empty) continue;
    if (first) {
      line = cell.text;
      if (line.find(':') == std::string::npos) line += " :";
      first = false;
    } else {
      line += " " + cell.text;
    }
  }
  return line;
}

// The row as a text file's line would hold it: its cells between tabs.
std::string lineOf(const Row& row) {
  std::string line;
  for (std::size_t i = 0; i < row.size(); ++i) line += (i ? "\t" : "") + row[i].text;
  return line;
}

std::vector<std::string> textsOf(const Row& row) {
  std::vector<std::string> texts;
  texts.reserve(row.size());
  for (const Cell& cell : row) texts.push_back(cell.text);
  return texts;
}

// Whether the sheet's first row holds two titles or more over numbers: the next row of
// numbers (after at most one row, the units) has numbers under two of the titles.
bool holdsTitledNumbers(const Worksheet& sheet) {
  if (sheet.rows.empty()) return false;
  const Row& titles = sheet.rows.front();
  if (cellsOf(titles, Cell::Kind::text) < 2 || isNumberRow(titles)) return false;
  for (std::size_t i = 1; i < sheet.rows.size() && i <= 2; ++i) {
    const Row& row = sheet.rows[i];
    if (!isNumberRow(row)) continue;
    std::size_t under = 0;
    for (std::size_t column = 0; column < std::min(titles.size(), row.size()); ++column) {
      if (titles[column].kind == Cell::Kind::text && row[column].kind == Cell::Kind::number) {
        ++under;
      }
    }
    return under >= 2;
  }
  return false;
}

}  // namespace

TextImportReport importWorkbookPoints(std::span<const std::uint8_t> bytes,
                                      const std::function<void(const curve::PointValues&)>& add) {
  std::vector<Worksheet> sheets;
  if (std::optional<std::string> problem = readWorkbook(bytes, sheets)) {
    TextImportReport report;
    report.refusal = std::move(problem);
    return report;
  }
  const Worksheet* table = nullptr;
  for (const Worksheet& sheet : sheets) {
    if (holdsTitledNumbers(sheet)) {
      table = &sheet;
      break;
    }
  }
  if (table == nullptr) {
    TextImportReport report;
    report.refusal = "no worksheet of titled numeric columns";
    return report;
  }

  std::size_t numericColumns = 0;
  for (const Row& row : table->rows) {
    if (isNumberRow(row)) {
      numericColumns = row.size();
      break;
    }
  }
  PointTable points(numericColumns, add);
  for (const Worksheet& sheet : sheets) {
    if (&sheet == table) continue;
    for (const Row& row : sheet.rows) points.addHeaderLine(headerLineOf(row));
  }
  std::vector<float> values;
  for (const Row& row : table->rows) {
    const bool numbers = isNumberRow(row);
    if (points.inPoints() || numbers) {
      if (!numbers) {
        points.passOver();
        continue;
      }
      values.resize(row.size());
      for (std::size_t i = 0; i < row.size(); ++i) {
        values[i] = row[i].kind == Cell::Kind::number    ? row[i].number
                    : row[i].kind == Cell::Kind::missing ? std::numeric_limits<float>::quiet_NaN()
                                                         : 0;
      }
      if (!points.addNumberRow(values)) break;
    } else {
      points.addTextRow({textsOf(row), lineOf(row), false});
    }
  }
  return points.finish();
}

}  // namespace files
