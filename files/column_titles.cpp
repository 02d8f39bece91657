#include "files/column_titles.h"

#include <algorithm>

#include "files/export_text.h"

namespace files {

namespace {

// The kind of quantity a unit measures.
enum class UnitKind { none, unknown, time, troughArea, moleculeArea, pressure, temperature };

// With value × scale + offset, 298.15 under K, whose scale is 1 and offset -273.15, becomes 25 °C.
struct Unit {
  UnitKind kind = UnitKind::none;
  double scale = 1;
  double offset = 0;
};

// A unit in one spelling: no blanks, ASCII in lower case, ² and ^2 as 2, Å as a, µ as u,
// no degree sign, an underscore (which stands for the slash where a name may hold no slash)
// as a slash.
std::string plainUnit(std::string_view unit) {
  std::string text = plainLowerCase(unit);
  replaceAll(text, "_", "/");
  replaceAll(text, "\u00B2", "2");
  replaceAll(text, "^2", "2");
  replaceAll(text, "\u00C5", "a");
  replaceAll(text, "\u212B", "a");
  replaceAll(text, "\u00B0", "");
  replaceAll(text, "\u2103", "c");
  replaceAll(text, "\u00B7", "");
  replaceAll(text, "*", "");
  replaceAll(text, "\u207B\u00B9", "-1");
  return text;
}

// A blank unit gives kind none, an unlisted one unknown. The two must stay apart: meaningOf takes
// none as leave to go by the name alone, while unknown fits no quantity.
Unit unitOf(std::string_view text) {
  const std::string unit = plainUnit(text);
  if (unit.empty()) return {};
  struct Known {
    std::string_view spelling;
    Unit unit;
  };
  // 5 min becomes 300 s, 24300 mm² becomes 243 cm² and 0.25 nm² becomes 25 Å². The match is exact,
  // so a new spelling must be entered as plainUnit leaves it.
  static const Known kKnown[] = {
      {"s", {UnitKind::time, 1}},
      {"sec", {UnitKind::time, 1}},
      {"secs", {UnitKind::time, 1}},
      {"seconds", {UnitKind::time, 1}},
      {"ms", {UnitKind::time, 0.001}},
      {"min", {UnitKind::time, 60}},
      {"mins", {UnitKind::time, 60}},
      {"minutes", {UnitKind::time, 60}},
      {"h", {UnitKind::time, 3600}},
      {"hr", {UnitKind::time, 3600}},
      {"hours", {UnitKind::time, 3600}},
      {"cm2", {UnitKind::troughArea, 1}},
      {"mm2", {UnitKind::troughArea, 0.01}},
      {"m2", {UnitKind::troughArea, 1e4}},
      {"a2", {UnitKind::moleculeArea, 1}},
      {"ang2", {UnitKind::moleculeArea, 1}},
      {"a2/molecule", {UnitKind::moleculeArea, 1}},
      {"a2/molec", {UnitKind::moleculeArea, 1}},
      {"nm2", {UnitKind::moleculeArea, 100}},
      {"nm2/molecule", {UnitKind::moleculeArea, 100}},
      {"mn/m", {UnitKind::pressure, 1}},
      {"mnm-1", {UnitKind::pressure, 1}},
      {"c", {UnitKind::temperature, 1}},
      {"oc", {UnitKind::temperature, 1}},
      {"degc", {UnitKind::temperature, 1}},
      {"k", {UnitKind::temperature, 1, -273.15}},
  };
  for (const Known& known : kKnown) {
    if (known.spelling == unit) return known.unit;
  }
  return {UnitKind::unknown};
}

bool oneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The quantity a title's name stands for, given its unit; none when they do not agree.
ColumnMeaning meaningOf(std::string_view rawName, const Unit& unit) {
  const std::string name = comparableWord(rawName);
  ColumnMeaning meaning;
  meaning.scale = unit.scale;
  meaning.offset = unit.offset;
  const auto is = [&](UnitKind kind) { return unit.kind == kind; };
  const bool bare = is(UnitKind::none);
  if (name == "t") {
    // t is time and T temperature unless a unit says otherwise.
    if (is(UnitKind::time) || (bare && rawName == "t")) {
      meaning.quantity = ColumnQuantity::time;
    } else if (is(UnitKind::temperature) || (bare && rawName == "T")) {
      meaning.quantity = ColumnQuantity::temperature;
    }
  } else if (oneOf(name, {"time", "elapsed time", "time elapsed"})) {
    if (bare || is(UnitKind::time)) meaning.quantity = ColumnQuantity::time;
  } else if (oneOf(name, {"temperature", "temp", "subphase temperature", "subphase temp"})) {
    if (bare || is(UnitKind::temperature)) meaning.quantity = ColumnQuantity::temperature;
  } else if (oneOf(name, {"p", "p1", "pi", "\u03C0", "\u03A0", "pressure", "surface pressure",
                          "surf pressure"})) {
    if (bare || is(UnitKind::pressure)) meaning.quantity = ColumnQuantity::pressure;
  } else if (name == "sp") {
    // Alone, SP may be an instrument's set point; with a pressure unit it is the pressure.
    if (is(UnitKind::pressure)) meaning.quantity = ColumnQuantity::pressure;
  } else if (oneOf(name, {"s", "trough area", "total area"})) {
    if (bare || is(UnitKind::troughArea)) meaning.quantity = ColumnQuantity::troughArea;
  } else if (oneOf(name, {"mma", "apm", "area per molecule", "molecular area",
                          "mean molecular area", "area/molecule"})) {
    if (bare || is(UnitKind::moleculeArea)) meaning.quantity = ColumnQuantity::area;
  } else if (oneOf(name, {"a", "area"})) {
    if (is(UnitKind::troughArea)) {
      meaning.quantity = ColumnQuantity::troughArea;
    } else if (is(UnitKind::moleculeArea)) {
      meaning.quantity = ColumnQuantity::area;
    } else if (bare) {
      meaning.quantity = ColumnQuantity::area;
      meaning.eitherArea = name == "area";
    }
  }
  if (meaning.quantity == ColumnQuantity::none) return {};
  return meaning;
}

// The slot in ColumnMap's arrays, 0 for time to 4 for temperature. Callers must rule out none
// first, since 0 - 1 wraps to a huge index.
std::size_t indexOf(ColumnQuantity quantity) {
  return static_cast<std::size_t>(quantity) - 1;
}

bool isKnown(const Unit& unit) {
  return unit.kind != UnitKind::none && unit.kind != UnitKind::unknown;
}

// A unit standing alone, as in a row of units, without brackets or parentheses around it.
std::string_view bareUnit(std::string_view text) {
  text = unquoted(text);
  if (text.size() >= 2 && ((text.front() == '[' && text.back() == ']') ||
                           (text.front() == '(' && text.back() == ')'))) {
    text = trimBlanks(text.substr(1, text.size() - 2));
  }
  return text;
}

// The meaning of a name followed, after the mark at, by a unit the import knows; none when
// the unit is not one or the name does not go with it.
ColumnMeaning splitAt(std::string_view title, std::size_t at) {
  const Unit unit = unitOf(title.substr(at + 1));
  if (!isKnown(unit)) return {};
  return meaningOf(trimBlanks(title.substr(0, at)), unit);
}

}  // namespace

ColumnMeaning recogniseTitle(std::string_view title) {
  title = unquoted(title);
  for (const auto& [open, close] : {std::pair{'[', ']'}, std::pair{'(', ')'}}) {
    const std::size_t start = title.rfind(open);
    if (!title.empty() && title.back() == close && start != std::string_view::npos) {
      const Unit unit = unitOf(title.substr(start + 1, title.size() - start - 2));
      return meaningOf(trimBlanks(title.substr(0, start)), unit);
    }
  }
  // "Area, mm2", "Time/s"; then "Area_mm2", "pi_ mN_m", "Surface_pressure_mN_m": the unit
  // after the first comma or slash, or after the underscore that leaves a name and a unit.
  for (const char mark : {',', '/'}) {
    const std::size_t at = title.find(mark);
    if (at == std::string_view::npos) continue;
    if (const ColumnMeaning meaning = splitAt(title, at); meaning.quantity != ColumnQuantity::none)
      return meaning;
  }
  if (const ColumnMeaning meaning = meaningOf(title, {}); meaning.quantity != ColumnQuantity::none)
    return meaning;
  for (std::size_t at = title.find('_'); at != std::string_view::npos;
       at = title.find('_', at + 1)) {
    if (const ColumnMeaning meaning = splitAt(title, at); meaning.quantity != ColumnQuantity::none)
      return meaning;
  }
  return {};
}

bool isUnitRow(const std::vector<std::string>& cells) {
  bool any = false;
  for (const std::string& cell : cells) {
    const std::string_view unit = bareUnit(cell);
    if (unit.empty()) continue;
    if (!isKnown(unitOf(unit))) return false;
    any = true;
  }
  return any;
}

bool ColumnMap::any() const {
  return std::any_of(column.begin(), column.end(), [](const auto& c) { return c.has_value(); });
}

// Column numbers start at 0, so a map using columns 0 and 4 needs 5 fields; an empty map needs
// none.
std::size_t ColumnMap::fieldsNeeded() const {
  std::size_t needed = 0;
  for (const auto& c : column) {
    if (c) needed = std::max(needed, *c + 1);
  }
  return needed;
}

ColumnMap mapColumns(const std::vector<std::string>& titles,
                     const std::vector<std::string>& units) {
  std::vector<ColumnMeaning> meanings;
  meanings.reserve(titles.size());
  bool moleculeAreaNamed = false;
  for (std::size_t i = 0; i < titles.size(); ++i) {
    const std::string_view unit = i < units.size() ? bareUnit(units[i]) : std::string_view{};
    meanings.push_back(unit.empty() ? recogniseTitle(titles[i])
                                    : meaningOf(trimBlanks(unquoted(titles[i])), unitOf(unit)));
    const ColumnMeaning& m = meanings.back();
    moleculeAreaNamed = moleculeAreaNamed || (m.quantity == ColumnQuantity::area && !m.eitherArea);
  }
  ColumnMap map;
  for (std::size_t i = 0; i < meanings.size(); ++i) {
    ColumnMeaning meaning = meanings[i];
    if (meaning.eitherArea && moleculeAreaNamed) meaning.quantity = ColumnQuantity::troughArea;
    meaning.eitherArea = false;
    if (meaning.quantity == ColumnQuantity::none) continue;
    const std::size_t slot = indexOf(meaning.quantity);
    if (map.column[slot]) continue;
    map.column[slot] = i;
    map.meaning[slot] = meaning;
  }
  return map;
}

ColumnMap positionalColumns() {
  ColumnMap map;
  const ColumnQuantity order[] = {ColumnQuantity::time, ColumnQuantity::troughArea,
                                  ColumnQuantity::area, ColumnQuantity::pressure,
                                  ColumnQuantity::temperature};
  for (std::size_t i = 0; i < kColumnQuantities; ++i) {
    map.column[indexOf(order[i])] = i;
    // Scale 1 and offset 0 apply, so the values are taken to be in the program's units already.
    map.meaning[indexOf(order[i])] = {order[i]};
  }
  return map;
}

}  // namespace files
