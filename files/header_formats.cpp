/*
 * Prints a value with snprintf, strips the padding on its left, and prints plain zero instead when
 * rounding has left nothing but a minus and zeros.
 */
#include "files/header_formats.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace files {

namespace {

// Enough for any single in any format of the table.
std::string printed(double value, NumberFormat format) {
  char text[512];
  const int length =
      std::snprintf(text, sizeof text, "%*.*f", format.width, format.decimals, value);
  if (length < 0) return {};
  // snprintf returns the length the whole text needs, which can exceed the buffer, so the view is
  // capped at what was stored.
  const std::string_view shown(text, std::min(static_cast<std::size_t>(length), sizeof text - 1));
  const std::size_t start = shown.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : std::string(shown.substr(start));
}

bool showsNonZeroDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace

std::string numberText(double value, NumberFormat format) {
  const std::string text = printed(value, format);
  // With 2 decimals -0.004 prints as "-0.00", which holds no digit from 1 to 9, so "0.00" is
  // returned.
  if (text.starts_with('-') && !showsNonZeroDigit(text)) return printed(0, format);
  return text;
}

}  // namespace files
