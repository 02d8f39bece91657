/*
 * Pins down how a results table is laid out and how its cells become text and are read back:
 * titles, pixel widths, row capacity, formatted values, the field behind a typed deposition column
 * and the parsing of typed numbers. The layout functions are called directly on entries built in
 * the tests, so no screen or window is needed. Two parameterised suites run one body over rows of
 * input and expected result, and the name in a row becomes part of the test's name.
 */
#include "results/table_layout.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace results {
namespace {

using analysis::ResultEntry;
using analysis::ResultKind;

std::vector<std::string> titles(ResultKind kind) {
  std::vector<std::string> result;
  for (const TableColumn& column : columnsOf(kind).columns) result.push_back(column.title);
  return result;
}

// Blanks in the titles count: a column's width comes from the title's length and its cells are cut
// to it, so trimming a title would move every column to its right.
TEST(TableLayout, EachKindHasItsColumnTitlesWidthsAndSlots) {
  EXPECT_EQ(
      titles(ResultKind::deposition),
      (std::vector<std::string>{"N\xF8 ", "\x12", "V,cm/m", "TDry ", " dS  ", " Ssub", "K dep"}));
  EXPECT_EQ(titles(ResultKind::ax),
            (std::vector<std::string>{"N\xF8 ", "  Ax  ", " Compr ", "eXpand ", " d\x14/dA "}));
  EXPECT_EQ(titles(ResultKind::am),
            (std::vector<std::string>{"N\xF8 ", "  Am  ", "  n   ", "  r  "}));
  for (ResultKind kind : {ResultKind::collapse, ResultKind::points}) {
    EXPECT_EQ(titles(kind), (std::vector<std::string>{"N\xF8 ", "   An   ", "   \x14  "}));
  }
  // 8 pixels a title character plus 8; the data width adds 5.
  const TableColumns d = columnsOf(ResultKind::deposition);
  EXPECT_EQ(d.columns[0].width, 32);
  EXPECT_EQ(d.columns[1].width, 16);
  // The titles have 3, 1, 6 and four times 5 characters, which gives 32, 16, 56 and 4 * 48, in all
  // 301 with the extra 5.
  EXPECT_EQ(d.dataWidth(), 5 + 32 + 16 + 56 + 4 * 48);
  // The left edge is the sum of the widths before the column, 32 + 16, without the 5 that
  // dataWidth adds.
  EXPECT_EQ(d.leftOf(2), 48);
  EXPECT_EQ(columnsOf(ResultKind::ax).dataWidth(), 5 + 32 + 56 + 3 * 64);
  EXPECT_EQ(rowCapacityOf(ResultKind::deposition), 6);
  EXPECT_EQ(rowCapacityOf(ResultKind::ax), 3);
  // A deposition row has its number and arrow before the first typed column, a points row only its
  // number.
  EXPECT_EQ(firstEditableColumnOf(ResultKind::deposition), 2);
  EXPECT_EQ(firstEditableColumnOf(ResultKind::points), 1);
}

struct CellCase {
  const char* name;
  ResultKind kind;
  int column;
  // A pointer to member lets the one test body fill whichever field the column shows.
  float ResultEntry::*field;
  float value;
  const char* text;
};

// Found by googletest through the argument's namespace, so it has to stay beside the struct.
// Without it the raw bytes would be printed, pointers included, and these can change from run to
// run.
void PrintTo(const CellCase& c, std::ostream* os) {
  *os << c.name;
}

class CellTexts : public testing::TestWithParam<CellCase> {};

TEST_P(CellTexts, AreFormattedAndCutToTheirTitle) {
  const CellCase& c = GetParam();
  // The fields other than the one under test keep their defaults, so a column that read the wrong
  // field would show up as a different text.
  ResultEntry entry;
  entry.*c.field = c.value;
  EXPECT_EQ(cellText(c.kind, entry, c.column), c.text);
}

// Long values are cut, not rounded to fit: 1234.567 gives 1234.5 where rounding would give 1234.6,
// and -12.3456 gives -12.345, not -12.346. Short ones are padded on the left, and -0.001 loses the
// minus sign that plain two-decimal formatting would leave on a zero.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CellTexts,
    testing::Values(
        CellCase{"AxCutToSixCharacters", ResultKind::ax, 1, &ResultEntry::result1, 1234.567f,
                 "1234.5"},
        CellCase{"AxShort", ResultKind::ax, 1, &ResultEntry::result1, 24.5f, " 24.50"},
        CellCase{"Compressibility", ResultKind::ax, 2, &ResultEntry::result2, 0.0125f, "0.01250"},
        CellCase{"NegativeSlopeCut", ResultKind::ax, 4, &ResultEntry::result4, -12.3456f,
                 "-12.345"},
        CellCase{"AmCorrelation", ResultKind::am, 3, &ResultEntry::result3, 1.0f, "1.000"},
        CellCase{"CollapsePressure", ResultKind::collapse, 2, &ResultEntry::result2, 45.25f,
                 " 45.25"},
        CellCase{"PointsAreaZeroNeverNegative", ResultKind::points, 1, &ResultEntry::result1,
                 -0.001f, "  0.00"},
        CellCase{"StrokeSpeed", ResultKind::deposition, 2, &ResultEntry::result1, 3.0f, " 3.0"},
        CellCase{"StrokeDryTime", ResultKind::deposition, 3, &ResultEntry::result3, 12.5f, "12.50"},
        CellCase{"StrokeAreaChange", ResultKind::deposition, 4, &ResultEntry::areaChange, 2.5f,
                 "  2.5"},
        CellCase{"StrokeSubstrate", ResultKind::deposition, 5, &ResultEntry::substrateArea, 5.0f,
                 "  5.0"},
        CellCase{"TransferRatio", ResultKind::deposition, 6, &ResultEntry::transferRatio, 0.5f,
                 "0.500"}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

// The parameterised tests are registered under Kinds/CellTexts, so this plain test can use the
// suite name CellTexts without mixing two fixture classes in one suite.
TEST(CellTexts, NumberHasNoLeadingBlanksAndTheArrowFollowsTheStroke) {
  ResultEntry entry;
  entry.number = 7;
  EXPECT_EQ(cellText(ResultKind::ax, entry, 0), "7");
  entry.number = 123;
  EXPECT_EQ(cellText(ResultKind::deposition, entry, 0), "123");
  entry.upStroke = true;
  EXPECT_EQ(cellText(ResultKind::deposition, entry, 1), "\x18");
  entry.upStroke = false;
  EXPECT_EQ(cellText(ResultKind::deposition, entry, 1), "\x19");
}

TEST(DepositionFields, TypedColumnsGoToTheirFields) {
  ResultEntry entry;
  EXPECT_EQ(depositionField(entry, 1), nullptr) << "the arrow is toggled, not typed";
  EXPECT_EQ(depositionField(entry, 2), &entry.result1);
  // Column numbers and result numbers do not run in step: column 3 is result3, and no typed column
  // leads to result2.
  EXPECT_EQ(depositionField(entry, 3), &entry.result3);
  EXPECT_EQ(depositionField(entry, 4), &entry.areaChange);
  EXPECT_EQ(depositionField(entry, 5), &entry.substrateArea);
  EXPECT_EQ(depositionField(entry, 6), &entry.transferRatio);
  // The columns run from 0 to 6, so 7 is the first one past the end.
  EXPECT_EQ(depositionField(entry, 7), nullptr);
}

struct NumberCase {
  const char* name;
  const char* text;
  bool read;
  float value;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << c.name;
}

class CellNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(CellNumbers, AreReadOnlyWhenWhollyANumber) {
  const NumberCase& c = GetParam();
  // The start value doubles as the expected value of the unreadable rows, so those rows must carry
  // -1.
  float value = -1;
  EXPECT_EQ(readCellNumber(c.text, value), c.read);
  EXPECT_FLOAT_EQ(value, c.value) << "an unreadable text keeps the previous value";
}

// The rows 2.5x and 2,5 begin with a valid number, so a parser that stops at the first odd
// character would wrongly accept them. The word inf is refused although strtof reads it, and +3 is
// accepted although std::from_chars refuses a leading plus.
INSTANTIATE_TEST_SUITE_P(
    Texts, CellNumbers,
    testing::Values(NumberCase{"Plain", "5.0", true, 5.0f},
                    NumberCase{"LeadingBlanksOfTheCell", "  2.5", true, 2.5f},
                    NumberCase{"TrailingBlanks", "0.5  ", true, 0.5f},
                    NumberCase{"Signs", "-1.25", true, -1.25f},
                    NumberCase{"PlusSign", "+3", true, 3.0f},
                    NumberCase{"Exponent", "1e2", true, 100.0f}, NumberCase{"Empty", "", false, -1},
                    NumberCase{"Blanks", "   ", false, -1}, NumberCase{"Letters", "abc", false, -1},
                    NumberCase{"TrailingText", "2.5x", false, -1},
                    NumberCase{"DecimalComma", "2,5", false, -1},
                    NumberCase{"Infinity", "inf", false, -1}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace results
