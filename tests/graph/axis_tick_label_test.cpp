/*
 * Two tables of cases drive the number formatting behind axis labels and readouts. Each row holds
 * an input and the exact text expected, leading blanks included, so a change in width, rounding or
 * unit shows up as a plain string mismatch. The PrintTo overloads let gtest identify a failing row
 * by its value.
 */
#include "graph/tick_label.h"

#include <gtest/gtest.h>
#include "tests/support/print_case.h"

namespace graph {
namespace {

using curve::QuantityCode;

struct LabelCase {
  double value, step;
  const char* text;
};

class TickNumberText : public ::testing::TestWithParam<LabelCase> {};

void PrintTo(const LabelCase& c, std::ostream* os) {
  test_support::printCase(c.value, os);
}

TEST_P(TickNumberText, IsFiveCharactersWide) {
  const LabelCase& c = GetParam();
  EXPECT_EQ(tickNumberText(c.value, c.step), c.text) << c.value << " step " << c.step;
}

// A text that is too long loses its tail and is not rounded: 12345.6 gives 12345, not 12346, and
// 123456 loses its last digit. Shorter texts are padded on the left.
INSTANTIATE_TEST_SUITE_P(Cases, TickNumberText,
                         ::testing::Values(LabelCase{12345.6, 0.5, "12345"},
                                           LabelCase{-10.5, 0.5, "-10.5"},
                                           LabelCase{100, 10, "  100"}, LabelCase{-4, 1, "   -4"},
                                           LabelCase{0.3, 0.02, " 0.30"},
                                           LabelCase{123456, 100000, "12345"},
                                           // A sum of steps a hair below zero is zero.
                                           LabelCase{-7e-9, 0.1, " 0.00"}));

struct ReadoutCase {
  double value;
  QuantityCode code;
  bool raw;
  ReadoutTexts texts;
};

class ReadoutTextsOf : public ::testing::TestWithParam<ReadoutCase> {};

void PrintTo(const ReadoutCase& c, std::ostream* os) {
  test_support::printCase(c.value, os);
}

TEST_P(ReadoutTextsOf, KeepTheNumberAndShowTimeInItsUnit) {
  const ReadoutCase& c = GetParam();
  // With unit 'm' a time of 90.7 is shown as 90.7 / 60 = 1.51, unless raw is set.
  const ReadoutTexts texts = readoutTexts(c.value, c.code, c.raw, 8, 'm');
  EXPECT_EQ(texts.valueText, c.texts.valueText);
  EXPECT_EQ(texts.shown, c.texts.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadoutTextsOf,
    ::testing::Values(ReadoutCase{12.3456, QuantityCode::area, false, {"   12.35", "   12.35"}},
                      ReadoutCase{
                          12.3456, QuantityCode::troughArea, false, {"  12.346", "  12.346"}},
                      ReadoutCase{90.7, QuantityCode::time, false, {"      91", "1.51"}},
                      ReadoutCase{90.7, QuantityCode::time, true, {"      91", "      91"}}));

}  // namespace
}  // namespace graph
