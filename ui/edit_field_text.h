#pragma once

#include <string>
#include <string_view>

namespace ui {

// value with the given number of decimals, right-aligned with blanks in a field of width
// characters; a longer number is not cut. A value that rounds to zero never shows a minus.
std::string fixedText(double value, int width, int decimals);

// value in the exponent format ("-1.234567E+03"), as many decimals as fit the width (at
// least one), positive numbers led by a blank.
std::string exponentText(double value, int width);

std::string withoutLeadingBlanks(std::string_view text);

// The text a field group shows for a value: the exponent format when the group's decimals
// is 0; with dateRule, a whole number of width 4 when the label names a day, month or year;
// otherwise decimals decimals. Leading blanks are removed.
std::string fieldValueText(double value, int decimals, int valueChars, std::string_view label,
                           bool dateRule);

}  // namespace ui
