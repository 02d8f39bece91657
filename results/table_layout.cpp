/*
 * Holds the columns for the kinds of table, and turns entries into cell text and typed text into
 * numbers. The static lists give a column's title, the field it shows and its format; the width in
 * pixels and the longest cell text both follow from the title's length, blanks included. The row
 * number is column 0 and stands in none of these lists, so table column c is found at index c - 1.
 */
#include "results/table_layout.h"

#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

#include "ui/edit_field_text.h"

namespace results {

namespace {

using analysis::ResultEntry;
using analysis::ResultKind;

// "N° " with the degree sign of code page 437.
constexpr std::string_view kNumberTitle = "N\xF8 ";
constexpr char kUpArrow = 0x18;
constexpr char kDownArrow = 0x19;

// A value column: its title, the field it shows and its fixed-point format.
struct ValueColumn {
  std::string_view title;
  float ResultEntry::*field;
  int width;
  int decimals;
};

// Column 1 of a D table (the stroke's arrow) has no value of its own; it is kept here with a
// null field so that the columns of every kind are indexed alike.
constexpr ValueColumn kDepositionColumns[] = {
    {"\x12", nullptr, 0, 0},
    {"V,cm/m", &ResultEntry::result1, 4, 1},
    {"TDry ", &ResultEntry::result3, 4, 2},
    {" dS  ", &ResultEntry::areaChange, 5, 1},
    {" Ssub", &ResultEntry::substrateArea, 5, 1},
    {"K dep", &ResultEntry::transferRatio, 5, 3},
};
constexpr ValueColumn kAxColumns[] = {
    {"  Ax  ", &ResultEntry::result1, 6, 2},
    {" Compr ", &ResultEntry::result2, 7, 5},
    {"eXpand ", &ResultEntry::result3, 7, 5},
    {" d\x14/dA ", &ResultEntry::result4, 7, 5},
};
constexpr ValueColumn kAmColumns[] = {
    {"  Am  ", &ResultEntry::result1, 6, 2},
    {"  n   ", &ResultEntry::result2, 7, 5},
    {"  r  ", &ResultEntry::result3, 7, 5},
};
constexpr ValueColumn kPointColumns[] = {
    {"   An   ", &ResultEntry::result1, 6, 2},
    {"   \x14  ", &ResultEntry::result2, 6, 2},
};

// The collapse kind shares the columns of the points. The spans refer to static arrays, so they
// stay valid after the call.
std::span<const ValueColumn> valueColumnsOf(ResultKind kind) {
  switch (kind) {
    case ResultKind::deposition:
      return kDepositionColumns;
    case ResultKind::ax:
      return kAxColumns;
    case ResultKind::am:
      return kAmColumns;
    case ResultKind::collapse:
    case ResultKind::points:
      break;
  }
  return kPointColumns;
}

TableColumn columnTitled(std::string_view title) {
  return {std::string(title), 8 * static_cast<int>(title.size()) + 8};
}

std::string cut(std::string text, std::size_t length) {
  if (text.size() > length) text.resize(length);
  return text;
}

}  // namespace

int TableColumns::dataWidth() const {
  return 5 + leftOf(count());
}

// With column equal to count() all widths are added, as dataWidth() needs. The Am table has 32 +
// 56 + 56 + 48 = 192 and so is 197 pixels wide.
int TableColumns::leftOf(int column) const {
  int sum = 0;
  for (int i = 0; i < column && i < count(); ++i) sum += columns[static_cast<std::size_t>(i)].width;
  return sum;
}

TableColumns columnsOf(ResultKind kind) {
  TableColumns layout;
  layout.columns.push_back(columnTitled(kNumberTitle));
  for (const ValueColumn& column : valueColumnsOf(kind)) {
    layout.columns.push_back(columnTitled(column.title));
  }
  return layout;
}

int rowCapacityOf(ResultKind kind) {
  return kind == ResultKind::deposition ? 6 : 3;
}

int firstEditableColumnOf(ResultKind kind) {
  return kind == ResultKind::deposition ? 2 : 1;
}

std::string cellText(ResultKind kind, const ResultEntry& entry, int column) {
  if (column == 0) return cut(std::to_string(entry.number), kNumberTitle.size());
  const std::span<const ValueColumn> values = valueColumnsOf(kind);
  // A column equal to size() is still valid because of the row number in front: with the three Am
  // values, column 3 is the last.
  if (column < 0 || static_cast<std::size_t>(column) > values.size()) return {};
  const ValueColumn& value = values[static_cast<std::size_t>(column - 1)];
  if (value.field == nullptr) return std::string(1, entry.upStroke ? kUpArrow : kDownArrow);
  return cut(ui::fixedText(entry.*value.field, value.width, value.decimals), value.title.size());
}

// The arrow column must be kept out, as its null field cannot be applied to an entry. The pointer
// leads into the entry and lasts only as long as the entry does.
float* depositionField(ResultEntry& entry, int column) {
  if (column < 2 || static_cast<std::size_t>(column) > std::size(kDepositionColumns)) {
    return nullptr;
  }
  return &(entry.*kDepositionColumns[static_cast<std::size_t>(column - 1)].field);
}

bool readCellNumber(const std::string& text, float& value) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  const std::size_t end = text.find_last_not_of(' ') + 1;
  std::string_view number(text.data() + start, end - start);
  // from_chars takes no leading plus sign, so " +1.5 " is read as 1.5 only without it. A lone plus
  // leaves an empty text, which fails below.
  if (number.front() == '+') number.remove_prefix(1);
  float read = 0;
  const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), read);
  // The whole text must be used up, so "1.5x" fails. from_chars accepts "inf" and "nan", which
  // isfinite then refuses.
  if (error != std::errc() || stop != number.data() + number.size() || !std::isfinite(read)) {
    return false;
  }
  value = read;
  return true;
}

}  // namespace results
