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
// parentheses, or after a comma, a slash or an underscore (where an underscore in the unit
// stands for its slash: "pi_mN_m"). The names are the program's symbols (t, S, A, Π, π or Pi,
// T), the words of the common exports (Time, Area, Mma, Area per molecule, P1, Pressure,
// Surface pressure, Temperature, SP with a pressure unit) and a few more; letter case counts
// only for t (time) and T (temperature) without a unit. A name given a unit of another
// quantity, and every other title, means nothing.
ColumnMeaning recogniseTitle(std::string_view title);

// Whether a row's cells are all units the import knows (or empty, and one at least): the row
// of units some exports write under their titles. A unit may stand in brackets or
// parentheses.
bool isUnitRow(const std::vector<std::string>& cells);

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

// The columns of a title line, with the units of a row of units under it when there is one
// (a title over a unit is a bare name); the first column of a quantity counts, later ones
// are ignored.
ColumnMap mapColumns(const std::vector<std::string>& titles,
                     const std::vector<std::string>& units = {});

// The five columns of a file without titles: time, trough area, area, pressure, temperature.
ColumnMap positionalColumns();

}  // namespace files
