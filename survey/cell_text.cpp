/*
 * Makes table cells: a result is printed with snprintf, loses its padding and then gets its
 * decimal comma, while a stored text keeps its length because each separator is replaced one for
 * one.
 */
#include "survey/cell_text.h"

#include <algorithm>
#include <cstdio>

namespace survey {

namespace {

std::string fixed(double value, int width, int decimals) {
  char text[512];
  const int length = std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  if (length < 0) return {};
  // snprintf returns the full length even when it had to cut the text to 511 characters.
  const std::string_view shown(text, std::min(static_cast<std::size_t>(length), sizeof text - 1));
  const std::size_t start = shown.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : std::string(shown.substr(start));
}

}  // namespace

std::string formatResult(float x) {
  return withDecimalCommas(fixed(x, 9, 3));
}

std::string withDecimalCommas(std::string_view text) {
  std::string result(text);
  std::replace(result.begin(), result.end(), '.', ',');
  return result;
}

std::string cellText(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return result;
}

}  // namespace survey
