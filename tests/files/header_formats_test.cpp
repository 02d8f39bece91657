/*
 * Checks that numberText rounds before it decides on the sign: at three decimals -0.0004 becomes
 * "0.000", while -0.0006 stays negative as "-0.001". The width neither pads the text nor cuts it.
 */
#include "files/header_formats.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, FormatWithoutLeadingBlanksAndNoMinusOnZero) {
  const struct {
    double value;
    files::NumberFormat format;
    const char* text;
  } cases[] = {
      {284.5, {13, 2}, "284.50"},
      {1.25, {13, 5}, "1.25000"},
      {-0.0004, {8, 3}, "0.000"},
      {-0.004, {8, 2}, "0.00"},
      {-0.0006, {8, 3}, "-0.001"},
      {-65535, {10, 5}, "-65535.00000"},
      // A number wider than its format is written whole.
      {123456789.0, {5, 0}, "123456789"},
      {0, {0, 0}, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files::numberText(c.value, c.format), c.text)
        << c.value << " in " << c.format.width << "." << c.format.decimals;
  }
}

}  // namespace
