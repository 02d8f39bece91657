#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// The point columns an export's column can fill.
enum class ColumnQuantity { none, time, troughArea, area, pressure, temperature };
inline constexpr std::size_t kColumnQuantities = 5;  // time … temperature

// What a column holds and how its values become the program's units (s, cm², Å², mN/m, °C):
// value × scale + offset.
struct ColumnMeaning {
  ColumnQuantity quantity = ColumnQuantity::none;
  double scale = 1;
  double offset = 0;
  // "Area" without a unit: area per molecule, unless another column holds that.
  bool eitherArea = false;

  bool operator==(const ColumnMeaning&) const = default;
};

// The meaning of a column title (UTF-8): a name with an optional unit in brackets or
// parentheses, or after a slash. The names are the program's symbols (t, S, A, Π or Pi, T),
// the words of the common exports (Time, Area, Mma, Area per molecule, P1, Pressure, Surface
// pressure, Temperature) and a few more; letter case counts only for t (time) and T
// (temperature) without a unit. A name given a unit of another quantity, and every other
// title, means nothing.
ColumnMeaning recogniseTitle(std::string_view title);

// Which column fills each of the five quantities, and how.
struct ColumnMap {
  // Indexed by ColumnQuantity − 1.
  std::array<std::optional<std::size_t>, kColumnQuantities> column{};
  std::array<ColumnMeaning, kColumnQuantities> meaning{};

  const std::optional<std::size_t>& of(ColumnQuantity q) const {
    return column[static_cast<std::size_t>(q) - 1];
  }
  bool any() const;
  // The number of fields a line needs to hold every mapped column.
  std::size_t fieldsNeeded() const;
};

// The columns of a title line; the first column of a quantity counts, later ones are
// ignored.
ColumnMap mapColumns(const std::vector<std::string>& titles);

// The five columns of a file without titles: time, trough area, area, pressure, temperature.
ColumnMap positionalColumns();

}  // namespace files
