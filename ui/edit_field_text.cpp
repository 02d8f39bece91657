/*
 * Formats a number for a value field: fieldValueText picks the fixed or exponent format, strips
 * the padding the format added and limits the length.
 */
#include "ui/edit_field_text.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace ui {

namespace {

template <typename... Args>
std::string printed(const char* format, Args... args) {
  // The first call only measures, the second writes; the extra byte holds the terminating zero.
  const int length = std::snprintf(nullptr, 0, format, args...);
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  std::snprintf(buffer.data(), buffer.size(), format, args...);
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

bool showsNonZeroDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

constexpr std::size_t kMaxValueText = 255;

}  // namespace

std::string fixedText(double value, int width, int decimals) {
  std::string text = printed("%*.*f", width, decimals, value);
  // With two decimals -0.004 prints as "-0.00", which has a minus but no digit from 1 to 9, so
  // zero is printed instead.
  if (text.find('-') != std::string::npos && !showsNonZeroDigit(text)) {
    text = printed("%*.*f", width, decimals, 0.0);
  }
  return text;
}

std::string exponentText(double value, int width) {
  // Seven characters go to the sign or blank, the first digit, the point and an exponent such as
  // E+03. Width 12 leaves 5 decimals; below width 8 the one decimal kept makes the text longer
  // than the width.
  const int decimals = std::max(1, width - 7);
  return printed("% *.*E", width, decimals, value);
}

std::string withoutLeadingBlanks(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

std::string fieldValueText(double value, int decimals, int valueChars, std::string_view label,
                           bool dateRule) {
  std::string text;
  // Tested first, so the date rule has no effect when decimals is 0. The label words match in
  // lower case only, anywhere in the label.
  if (decimals == 0) {
    text = exponentText(value, valueChars);
  } else if (dateRule && (label.find("day") != std::string_view::npos ||
                          label.find("month") != std::string_view::npos ||
                          label.find("year") != std::string_view::npos)) {
    text = fixedText(value, 4, 0);
  } else {
    text = fixedText(value, valueChars, decimals);
  }
  text = withoutLeadingBlanks(text);
  // A value near 1E+300 has some 300 digits in the fixed format, so the limit can be reached.
  if (text.size() > kMaxValueText) text.resize(kMaxValueText);
  return text;
}

}  // namespace ui
