/*
 * Checks a number's form by hand before std::from_chars converts it, because from_chars alone
 * would accept inf and nan and refuse a leading plus sign.
 */
#include "files/number_text.h"

#include <charconv>
#include <cmath>

namespace files {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t digitsFrom(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - at;
}

}  // namespace

std::optional<std::size_t> decimalMark(std::string_view text, bool decimalComma) {
  // Stays npos for a number without a mark; "-12,5e3" with decimalComma gives 3, as the sign
  // counts in the position.
  std::size_t mark = std::string_view::npos;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t whole = digitsFrom(text, at);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && (text[at] == '.' || (decimalComma && text[at] == ','))) {
    mark = at;
    fraction = digitsFrom(text, at + 1);
    at += 1 + fraction;
  }
  // Digits on one side of the mark are enough: "5." and ".5" pass, "." and "-" do not.
  if (whole == 0 && fraction == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t exponent = digitsFrom(text, at);
    if (exponent == 0) return std::nullopt;
    at += exponent;
  }
  if (at != text.size()) return std::nullopt;
  return mark;
}

float decimalValue(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check turns a partly read text into 0: "1,5" stops at the comma and must not give 1.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
  return value;
}

float readNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!decimalMark(text, false)) return 0;
  // decimalMark has refused an empty text and a second sign, so front() exists and "+-5" never
  // gets here.
  if (text.front() == '+') text.remove_prefix(1);
  return decimalValue(text);
}

}  // namespace files
