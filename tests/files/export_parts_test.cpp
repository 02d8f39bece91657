// The pieces of the text import: fields and numbers, the separator, column titles and the
// header block.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "files/column_titles.h"
#include "files/export_fields.h"
#include "files/export_header.h"
#include "files/export_text.h"

namespace files {

// Lets a failed comparison print a name. It stands in the enum's own namespace because googletest
// finds it by argument-dependent lookup. The table is indexed by the enumerator's value, so it
// must keep the enum's order, and a new quantity needs an entry here.
std::ostream& operator<<(std::ostream& out, ColumnQuantity q) {
  constexpr const char* kNames[] = {"none", "time",     "troughArea",
                                    "area", "pressure", "temperature"};
  return out << kNames[static_cast<int>(q)];
}

// Found by googletest in the same way. A value outside the four cases prints nothing.
std::ostream& operator<<(std::ostream& out, FieldSeparator s) {
  switch (s) {
    case FieldSeparator::tab:
      return out << "tab";
    case FieldSeparator::semicolon:
      return out << "semicolon";
    case FieldSeparator::comma:
      return out << "comma";
    case FieldSeparator::blanks:
      return out << "blanks";
  }
  return out;
}

}  // namespace files

namespace {

using files::ColumnQuantity;
using files::FieldKind;
using files::FieldSeparator;

// A field is a number only if all of it is one: "1.2.3" and "1e" are text, not 1.2 and 1. The
// decimal comma is a permission, not a demand, so "2.5" is still read with it on, while "95,3" is
// text with it off.
TEST(ExportFields, NumbersAreReadWholeInEveryNotation) {
  const struct {
    const char* field;
    bool decimalComma;
    FieldKind kind;
    float value;
  } cases[] = {
      {"1.23456789e+01", true, FieldKind::number, 12.3456789f},
      {"123.4567890123", true, FieldKind::number, 123.456789f},
      {"-4,5E-1", true, FieldKind::number, -0.45f},
      {"95,3", true, FieldKind::number, 95.3f},
      {"95,3", false, FieldKind::text, 0},
      {" +7 ", true, FieldKind::number, 7},
      {"\"2.5\"", true, FieldKind::number, 2.5f},
      {".5", true, FieldKind::number, 0.5f},
      {"5.", true, FieldKind::number, 5},
      {"1e400", true, FieldKind::number, 0},  // beyond a single
      {"", true, FieldKind::empty, 0},
      {"  ", true, FieldKind::empty, 0},
      {"nan", true, FieldKind::missing, 0},
      {"-NaN", true, FieldKind::missing, 0},
      {"inf", true, FieldKind::missing, 0},
      {"-Infinity", true, FieldKind::missing, 0},
      {"nano", true, FieldKind::text, 0},
      {"-", true, FieldKind::text, 0},
      {"1.2.3", true, FieldKind::text, 0},
      {"1,2,3", true, FieldKind::text, 0},
      {"1e", true, FieldKind::text, 0},
      {"Time", true, FieldKind::text, 0},
  };
  for (const auto& c : cases) {
    // No case expects -1, so a readField that left the value untouched would be caught, for text
    // and empty fields as well.
    float value = -1;
    EXPECT_EQ(files::readField(c.field, c.decimalComma, value), c.kind) << c.field;
    // A missing value comes out as NaN, which is unequal even to itself and so cannot be compared
    // with EXPECT_EQ. Infinities are turned into NaN too.
    if (c.kind == FieldKind::missing) {
      EXPECT_TRUE(std::isnan(value)) << c.field;
    } else {
      EXPECT_EQ(value, c.value) << c.field;
    }
  }
}

TEST(ExportFields, SplittingKeepsEmptyFieldsExceptBetweenBlanks) {
  // The fields are views and own no text, so the line must outlive them; the literals here do. The
  // vector is reused, and each call has to replace what the last one left.
  std::vector<std::string_view> fields;
  // Three tabs make four fields: the gap between two tabs and the nothing after the last one both
  // count, which keeps later columns in their places.
  files::splitFields("1\t\t3\t", FieldSeparator::tab, fields);
  EXPECT_EQ(fields, (std::vector<std::string_view>{"1", "", "3", ""}));
  // A run of blanks and tabs is one separator here, and those at either end make no field.
  files::splitFields("  1.5e0   2 \t3  ", FieldSeparator::blanks, fields);
  EXPECT_EQ(fields, (std::vector<std::string_view>{"1.5e0", "2", "3"}));
  files::splitFields("a;b", FieldSeparator::semicolon, fields);
  EXPECT_EQ(fields, (std::vector<std::string_view>{"a", "b"}));
  // A comma inside quotes does not split. The quotes, doubled ones included, stay in the field;
  // readField and recogniseTitle accept a field that still has them.
  files::splitFields("\"Area, mm2\",1.5,\"say \"\"hi\"\", then\",", FieldSeparator::comma, fields);
  EXPECT_EQ(fields, (std::vector<std::string_view>{"\"Area, mm2\"", "1.5",
                                                   "\"say \"\"hi\"\", then\"", ""}));
}

// What counts is rows whose fields are numbers, not how often a character occurs. "0,5;1,25;3" has
// two commas and two semicolons, but cut at the commas it gives "5;1", which is no number. Tab is
// the answer when nothing fits, and also when blanks would do as well.
TEST(ExportFields, TheSeparatorIsTheOneThatMakesRowsOfNumbers) {
  const struct {
    const char* name;
    std::vector<std::string_view> lines;
    FieldSeparator separator;
  } cases[] = {
      {"tab with decimal commas", {"Time\tArea", "0,5\t120\t95,3", "1\t2\t3"}, FieldSeparator::tab},
      {"semicolon", {"t;A", "0,5;1,25;3", "1;2;3"}, FieldSeparator::semicolon},
      {"comma with decimal points", {"t,A,Pi", "0.5,1.25,3", "1,2,3"}, FieldSeparator::comma},
      {"blanks", {"# t A", "1.0e+00 2.5e-01", "2 3"}, FieldSeparator::blanks},
      {"no rows of numbers", {"hello", "world"}, FieldSeparator::tab},
      {"tab over blanks on a tie", {"1\t2", "3\t4"}, FieldSeparator::tab},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files::detectSeparator(c.lines), c.separator) << c.name;
  }
}

TEST(ExportText, LinesInCodePage1252OrUtf8ComeOutAsUtf8) {
  // The encoding is settled for the line as a whole. C5 B2 alone would be a valid UTF-8 character,
  // but the single B2 after "cm" is not, so the line is taken as code page 1252 and C5 B2 becomes
  // Å². The literal is broken before "C]" because the C would otherwise be read as part of the hex
  // escape.
  EXPECT_EQ(files::exportLineToUtf8("A[cm\xB2]\tMma[\xC5\xB2]\tT[\xB0"
                                    "C]"),
            "A[cm²]\tMma[Å²]\tT[°C]");
  EXPECT_EQ(files::exportLineToUtf8("Π [mN/m]"), "Π [mN/m]");
  // In code page 1252 these bytes are the euro sign and a dash; Latin-1 would make them control
  // characters.
  EXPECT_EQ(files::exportLineToUtf8("\x80 \x96"), "€ –");
  // Case, underscores, hyphens and runs of blanks vanish, so titles spelled differently can be
  // compared.
  EXPECT_EQ(files::comparableWord("  Surface_PRESSURE - 1 "), "surface pressure 1");
}

// The unit can overrule the title: "T" is temperature but "T (s)" is time, and "SP" means nothing
// until mN/m stands beside it. Without a unit, case separates "t" from "T". A unit that does not
// fit the title, or is unknown, leaves the column without a meaning.
TEST(ColumnTitles, TitlesNameTheirQuantityAndUnit) {
  const struct {
    const char* title;
    ColumnQuantity quantity;
    // The scale leads to seconds, cm² for the trough, Å² for a molecule, mN/m and °C: minutes take
    // 60, nm² 100, mm² 0.01. The offset serves kelvin, so 300 K becomes 26.85 °C.
    double scale;
    double offset;
  } cases[] = {
      {"t[s]", ColumnQuantity::time, 1, 0},
      {"A[cm²]", ColumnQuantity::troughArea, 1, 0},
      {"Mma[Å²]", ColumnQuantity::area, 1, 0},
      {"P1[mN/m]", ColumnQuantity::pressure, 1, 0},
      {"T[°C]", ColumnQuantity::temperature, 1, 0},
      {"t", ColumnQuantity::time, 1, 0},
      {"T", ColumnQuantity::temperature, 1, 0},
      {"T (s)", ColumnQuantity::time, 1, 0},
      {"Time (min)", ColumnQuantity::time, 60, 0},
      {"Time/h", ColumnQuantity::time, 3600, 0},
      {"Area per molecule (nm^2)", ColumnQuantity::area, 100, 0},
      {"Area [cm2]", ColumnQuantity::troughArea, 1, 0},
      {"Area (Å²/molecule)", ColumnQuantity::area, 1, 0},
      {"A", ColumnQuantity::area, 1, 0},
      {"S", ColumnQuantity::troughArea, 1, 0},
      {"Trough area (mm²)", ColumnQuantity::troughArea, 0.01, 0},
      {"Surface pressure (mN m-1)", ColumnQuantity::pressure, 1, 0},
      {"Π", ColumnQuantity::pressure, 1, 0},
      {"Pi", ColumnQuantity::pressure, 1, 0},
      {"\"Pressure\"", ColumnQuantity::pressure, 1, 0},
      {"Temperature [K]", ColumnQuantity::temperature, 1, -273.15},
      {"Temperature (°C)", ColumnQuantity::temperature, 1, 0},
      {"Pressure [°C]", ColumnQuantity::none, 1, 0},  // a unit of another quantity
      {"Pressure [psi]", ColumnQuantity::none, 1, 0},
      {"P2", ColumnQuantity::none, 1, 0},
      {"SP", ColumnQuantity::none, 1, 0},
      {"Bpos", ColumnQuantity::none, 1, 0},
      {"Bspd", ColumnQuantity::none, 1, 0},
      {"pH", ColumnQuantity::none, 1, 0},
      {"AD", ColumnQuantity::none, 1, 0},
      // Spreadsheet titles: the unit after an underscore or a comma, the Greek letter.
      {"Area_mm2", ColumnQuantity::troughArea, 0.01, 0},
      {"pi_ mN_m", ColumnQuantity::pressure, 1, 0},
      {"Surface_pressure_mN_m", ColumnQuantity::pressure, 1, 0},
      {"Surface_pressure", ColumnQuantity::pressure, 1, 0},
      {"Mma_nm2", ColumnQuantity::area, 100, 0},
      {"T_K", ColumnQuantity::temperature, 1, -273.15},
      {"t_min", ColumnQuantity::time, 60, 0},
      {"Area, mm2", ColumnQuantity::troughArea, 0.01, 0},
      {"Area, Å²/molecule", ColumnQuantity::area, 1, 0},
      {"π, mN/m", ColumnQuantity::pressure, 1, 0},
      {"Π, mN/m", ColumnQuantity::pressure, 1, 0},
      {"Temperature, °C", ColumnQuantity::temperature, 1, 0},
      {"SP [mN/m]", ColumnQuantity::pressure, 1, 0},
      {"SP, mN/m", ColumnQuantity::pressure, 1, 0},
      {"pH_value", ColumnQuantity::none, 1, 0},
      {"Pressure_psi", ColumnQuantity::none, 1, 0},
      {"Bpos, mm", ColumnQuantity::none, 1, 0},
      {"Pressure, °C", ColumnQuantity::none, 1, 0},
  };
  for (const auto& c : cases) {
    const files::ColumnMeaning m = files::recogniseTitle(c.title);
    EXPECT_EQ(m.quantity, c.quantity) << c.title;
    // Without a quantity, scale and offset have no use and are left unchecked.
    if (c.quantity == ColumnQuantity::none) continue;
    EXPECT_DOUBLE_EQ(m.scale, c.scale) << c.title;
    EXPECT_DOUBLE_EQ(m.offset, c.offset) << c.title;
  }
}

TEST(ColumnTitles, AColumnIsFoundByItsTitleWhereverItStands) {
  const files::ColumnMap map = files::mapColumns(
      {"t[s]", "Bpos", "Bspd", "A[cm²]", "Mma[Å²]", "P1[mN/m]", "P2", "T[°C]", "SP", "pH", "AD"});
  EXPECT_EQ(map.of(ColumnQuantity::time), 0u);
  EXPECT_EQ(map.of(ColumnQuantity::troughArea), 3u);
  EXPECT_EQ(map.of(ColumnQuantity::area), 4u);
  EXPECT_EQ(map.of(ColumnQuantity::pressure), 5u);
  EXPECT_EQ(map.of(ColumnQuantity::temperature), 7u);
  // One more than the highest column in use: temperature is column 7, so a row needs 8 fields, and
  // one that ends before SP, pH and AD still serves.
  EXPECT_EQ(map.fieldsNeeded(), 8u);

  const files::ColumnMap first = files::mapColumns({"Pressure", "P1", "Time"});
  EXPECT_EQ(first.of(ColumnQuantity::pressure), 0u) << "the first column of a quantity counts";
  // A quantity without a column gives a result that tests as false. Test it before using it as an
  // index, since 0 is a valid column.
  EXPECT_FALSE(first.of(ColumnQuantity::area));
  EXPECT_FALSE(files::mapColumns({"Bpos", "pH"}).any());
}

TEST(ColumnTitles, ARowOfUnitsUnderTheTitlesGivesThemTheirUnits) {
  const std::vector<std::string> units = {"s", "mm2", "A2", "mN/m", "C"};
  EXPECT_TRUE(files::isUnitRow(units));
  // Brackets are allowed, and so is an empty cell, as long as another cell holds a unit.
  EXPECT_TRUE(files::isUnitRow({"[s]", "", "(mN/m)"}));
  // Refused are a row of titles, a row with one cell that is no unit, a row of empty cells and a
  // row without cells. One wrong cell is enough.
  for (const std::vector<std::string>& cells : std::vector<std::vector<std::string>>{
           {"t", "Area", "Mma", "pi", "T"}, {"s", "mm2", "pH"}, {"", ""}, {}}) {
    EXPECT_FALSE(files::isUnitRow(cells)) << cells.size();
  }
  const files::ColumnMap map = files::mapColumns({"t", "Area", "Mma", "pi", "T"}, units);
  EXPECT_EQ(map.of(ColumnQuantity::time), 0u);
  EXPECT_EQ(map.of(ColumnQuantity::troughArea), 1u);
  // meaning is indexed by quantity, not by column: time 0, trough area 1, area 2, pressure 3,
  // temperature 4. Here the two happen to agree.
  EXPECT_DOUBLE_EQ(map.meaning[1].scale, 0.01);
  EXPECT_EQ(map.of(ColumnQuantity::area), 2u);
  EXPECT_EQ(map.of(ColumnQuantity::pressure), 3u);
  EXPECT_EQ(map.of(ColumnQuantity::temperature), 4u);

  const files::ColumnMap kelvin = files::mapColumns({"Time", "T"}, {"min", "K"});
  EXPECT_DOUBLE_EQ(kelvin.meaning[0].scale, 60);
  // Temperature is column 1 of this table, yet its meaning stands at 4.
  EXPECT_DOUBLE_EQ(kelvin.meaning[4].offset, -273.15);
  EXPECT_FALSE(files::mapColumns({"Pressure"}, {"s"}).any())
      << "a unit of another quantity makes the title mean nothing";
}

TEST(ColumnTitles, AreaWithoutAUnitIsTroughAreaOnlyBesideAnAreaPerMolecule) {
  const files::ColumnMap alone = files::mapColumns({"Time", "Area", "Pressure"});
  EXPECT_EQ(alone.of(ColumnQuantity::area), 1u);
  EXPECT_FALSE(alone.of(ColumnQuantity::troughArea));
  // "Area" stands before "Mma", so what it means can be settled only once all the titles have been
  // seen.
  const files::ColumnMap beside = files::mapColumns({"Area", "Mma", "Pressure"});
  EXPECT_EQ(beside.of(ColumnQuantity::troughArea), 0u);
  EXPECT_EQ(beside.of(ColumnQuantity::area), 1u);
}

TEST(ExportHeader, KeyValueLinesFillTheValuesWithAHome) {
  // One header gathers the values of all the lines, so a line must leave alone what earlier ones
  // filled in.
  files::ExportHeader h;
  for (const char* line :
       {"Name : Stearic acid", "Date : 14.03.2025", "Time : 09:41:05", "Temperature : 25,0 °C",
        "MW : 284,48 g/mol", "Concentration [mg/ml] : 0,5", "Volume : 20µl", "Subphase : water",
        "Solvent: chloroform", "Operator : A. Lab"}) {
    EXPECT_TRUE(files::readHeaderLine(line, h)) << line;
  }
  EXPECT_EQ(h.name, "Stearic acid");
  EXPECT_EQ(h.day, 14);
  EXPECT_EQ(h.month, 3);
  EXPECT_EQ(h.year, 2025);
  // Seconds since midnight: 32400 + 2460 + 5 = 34865.
  EXPECT_EQ(h.startTime, 9 * 3600 + 41 * 60 + 5);
  // A plain "Temperature" fills both temperatures; the titles that name air or subphase fill only
  // their own, as the next test shows.
  EXPECT_EQ(h.airTemperature, 25);
  EXPECT_EQ(h.subphaseTemperature, 25);
  EXPECT_EQ(h.molarMass, 284.48f);
  EXPECT_EQ(h.concentration, 0.5f);
  EXPECT_EQ(h.spreadVolume, 20);
  EXPECT_EQ(h.subphase, "water");
  EXPECT_EQ(h.solvent, "chloroform");
  // A row of column titles is no header line, and the result false says so.
  EXPECT_FALSE(files::readHeaderLine("t[s]\tA[cm²]", h));
}

TEST(ExportHeader, UnitsAndDatesInTheirCommonSpellings) {
  const struct {
    const char* line;
    // Only the fields named in a case may change. The others keep their defaults, and since whole
    // headers are compared, a value that lands in the wrong field fails too.
    files::ExportHeader expected;
  } cases[] = {
      {"Volume [ml] : 0,05", {.spreadVolume = 50}},
      {"Spread volume : 25 uL", {.spreadVolume = 25}},
      {"Volume : 3 l", {}},  // a unit not listed
      {"Conc : 1 g/l", {.concentration = 1}},
      {"Concentration : 500 µg/ml", {.concentration = 0.5f}},
      {"Concentration : 2 mmol/l", {}},
      {"Subphase temperature (K) : 300", {.subphaseTemperature = 26.85f}},
      {"Air temperature : 21.5", {.airTemperature = 21.5f}},
      {"Temperature : warm", {}},
      {"Date : 2025-03-14", {.day = 14, .month = 3, .year = 2025}},
      {"Date : 14/03/25", {.day = 14, .month = 3, .year = 2025}},
      {"Date : 03/14/1999 10:00", {.day = 14, .month = 3, .year = 1999, .startTime = 36000}},
      {"Date : 31.13.2025", {}},
      {"Date : today", {}},
      {"Time : 25:00", {}},
  };
  for (const auto& c : cases) {
    files::ExportHeader h;
    // Still true when the value is unusable, such as "warm", 25:00 or a unit not listed: the line
    // belongs to the header, it just fills nothing. Dates are read day first unless that is
    // impossible, so 03/14/1999 is 14 March, while 31.13.2025 fits neither order and is dropped.
    EXPECT_TRUE(files::readHeaderLine(c.line, h));
    EXPECT_EQ(h, c.expected) << c.line;
  }
}

}  // namespace
