#include <gtest/gtest.h>

#include "survey/cell_text.h"

namespace {

// 0.0005f is stored slightly above 0.0005 and so rounds up, while 123456.8f is really
// 123456.796875, hence the 797.
TEST(FormatResult, ThreeDecimalsWithACommaAndNoLeadingBlanks) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {12.5f, "12,500"},
      {-0.25f, "-0,250"},
      {0.0f, "0,000"},
      {1234.5f, "1234,500"},
      {0.0005f, "0,001"},
      {123456.8f, "123456,797"},
      {1e7f, "10000000,000"},
      // A small negative result keeps its sign, as fixed-point notation writes it; only the
      // form's fields drop it.
      {-0.0001f, "-0,000"},
  };
  for (const auto& c : cases) EXPECT_EQ(survey::formatResult(c.value), c.text) << c.value;
}

// Tab, CR and LF each become one blank, so CR LF leaves two.
TEST(CellText, CommasForDotsAndBlanksForWhatWouldSplitTheTable) {
  EXPECT_EQ(survey::withDecimalCommas("1.5 and 2.25"), "1,5 and 2,25");
  EXPECT_EQ(survey::cellText("a\tb\r\nc"), "a b  c");
  EXPECT_EQ(survey::cellText("chloroform 1.5"), "chloroform 1.5");
}

}  // namespace
