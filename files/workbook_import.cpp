#include "files/workbook_import.h"

#include <limits>

#include "files/workbook_reader.h"

namespace files {

namespace {

using Cell = WorksheetCell;
using Row = WorksheetRow;

// The rows a worksheet is chosen by: its title row, perhaps the units, and a row of numbers.
constexpr std::size_t kFirstRows = 3;

std::size_t cellsOf(const Row& row, Cell::Kind kind) {
  std::size_t count = 0;
  for (const Cell& cell : row) count += cell.kind == kind ? 1 : 0;
  return count;
}

// A row of numbers: at least one, and nothing but empty or missing cells besides.
bool isNumberRow(const Row& row) {
  return cellsOf(row, Cell::Kind::number) > 0 && cellsOf(row, Cell::Kind::text) == 0;
}

// A row of another worksheet as "Key : value": the first cell's text when it holds the colon,
// else the first cell, a colon and the other cells.
std::string headerLineOf(const Row& row) {
  std::string line;
  bool first = true;
  for (const Cell& cell : row) {
    if (cell.kind == Cell::Kind::empty) continue;
    if (first) {
      line = cellText(cell);
      if (line.find(':') == std::string::npos) line += " :";
      first = false;
    } else {
      line += " " + cellText(cell);
    }
  }
  return line;
}

// A row of the table before its points, as a text file's line would hold it (its cells
// between tabs) and as its cells' texts.
TableTextRow textRowOf(const Row& row) {
  TableTextRow text;
  text.cells.reserve(row.size());
  for (std::size_t i = 0; i < row.size(); ++i) {
    text.cells.push_back(cellText(row[i]));
    text.headerLine += (i ? "\t" : "") + text.cells.back();
  }
  return text;
}

// Whether the first rows of a sheet begin with two titles or more over numbers: the next row
// of numbers (after at most one row, the units) has numbers under two of the titles.
bool holdsTitledNumbers(const std::vector<Row>& rows) {
  if (rows.empty()) return false;
  const Row& titles = rows.front();
  if (cellsOf(titles, Cell::Kind::text) < 2 || isNumberRow(titles)) return false;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (!isNumberRow(rows[i])) continue;
    std::size_t under = 0;
    for (std::size_t column = 0; column < std::min(titles.size(), rows[i].size()); ++column) {
      if (titles[column].kind == Cell::Kind::text && rows[i][column].kind == Cell::Kind::number) {
        ++under;
      }
    }
    return under >= 2;
  }
  return false;
}

TextImportReport refused(std::string why) {
  TextImportReport report;
  report.refusal = std::move(why);
  return report;
}

}  // namespace

TextImportReport importWorkbookPoints(std::span<const std::uint8_t> bytes,
                                      const std::function<void(const curve::PointValues&)>& add) {
  Workbook workbook(bytes);
  if (workbook.problem()) return refused(*workbook.problem());
  std::optional<std::size_t> table;
  std::size_t numericColumns = 0;
  for (std::size_t sheet = 0; sheet < workbook.sheetCount() && !table; ++sheet) {
    std::vector<Row> first;
    const auto keep = [&](const Row& row) {
      first.push_back(row);
      return first.size() < kFirstRows;
    };
    if (std::optional<std::string> problem = workbook.readRows(sheet, keep)) {
      return refused(*problem);
    }
    if (!holdsTitledNumbers(first)) continue;
    table = sheet;
    for (const Row& row : first) {
      if (isNumberRow(row)) {
        numericColumns = row.size();
        break;
      }
    }
  }
  if (!table) return refused("no worksheet of titled numeric columns");

  PointTable points(numericColumns, add);
  const auto header = [&](const Row& row) {
    points.addHeaderLine(headerLineOf(row));
    return true;
  };
  for (std::size_t sheet = 0; sheet < workbook.sheetCount(); ++sheet) {
    if (sheet == *table) continue;
    if (std::optional<std::string> problem = workbook.readRows(sheet, header)) {
      return refused(*problem);
    }
  }
  std::vector<float> values;
  const auto take = [&](const Row& row) {
    const bool numbers = isNumberRow(row);
    if (!points.inPoints() && !numbers) {
      points.addTextRow(textRowOf(row));
      return true;
    }
    if (!numbers) {
      points.passOver();
      return true;
    }
    values.resize(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
      values[i] = row[i].kind == Cell::Kind::number    ? row[i].number
                  : row[i].kind == Cell::Kind::missing ? std::numeric_limits<float>::quiet_NaN()
                                                       : 0;
    }
    return points.addNumberRow(values);
  };
  if (std::optional<std::string> problem = workbook.readRows(*table, take)) {
    return refused(*problem);
  }
  return points.finish();
}

}  // namespace files
