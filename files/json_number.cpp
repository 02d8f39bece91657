#include "files/json_number.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace files {

namespace {

// The powers of ten that are exact doubles.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;

// Well inside half a unit: the library's formatter finds the decimal for every double whose
// distance from it stays below this many units in the last place (it first misses near
// 0.4993).
constexpr double kSafeDistance = 0.49;

char* writeLibraryText(char* out, double value) {
  return nlohmann::detail::to_chars(out, out + kJsonNumberMost, value);
}

// The exponent as the library writes it: a sign and at least two digits.
char* writeExponent(char* out, int exponent) {
  *out++ = exponent < 0 ? '-' : '+';
  const auto k = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  if (k >= 100) *out++ = static_cast<char>('0' + k / 100);
  *out++ = static_cast<char>('0' + k / 10 % 10);
  *out++ = static_cast<char>('0' + k % 10);
  return out;
}

// The decimal digits · 10^scale laid out as the library's formatter lays out its digits (fixed
// from 10^−4 up to 10^15, a ".0" after a whole number, scientific otherwise), each character
// written once in its place.
char* placeDigits(char* out, const char* digits, int count, int scale) {
  constexpr int kLowestFixed = -4;
  constexpr int kHighestFixed = 15;
  const int point = count + scale;  // where the decimal point falls among the digits
  const auto copy = [&](int from, int to) { return std::copy(digits + from, digits + to, out); };
  if (count <= point && point <= kHighestFixed) {
    out = copy(0, count);
    out = std::fill_n(out, point - count, '0');
    *out++ = '.';
    *out++ = '0';
    return out;
  }
  if (0 < point && point <= kHighestFixed) {
    out = copy(0, point);
    *out++ = '.';
    return copy(point, count);
  }
  if (kLowestFixed < point && point <= 0) {
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -point, '0');
    return copy(0, count);
  }
  *out++ = digits[0];
  if (count > 1) {
    *out++ = '.';
    out = copy(1, count);
  }
  *out++ = 'e';
  return writeExponent(out, point - 1);
}

}  // namespace

std::optional<double> shortestDouble(float value) {
  if (!std::isfinite(value)) return std::nullopt;
  char text[32];
  const std::to_chars_result shortest = std::to_chars(text, text + sizeof text, value);
  double read = 0;
  std::from_chars(text, shortest.ptr, read);
  return read;
}

char* writeJsonNumber(char* out, float value) {
  const auto put = [out](std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
  };
  if (!std::isfinite(value)) return put("null");
  if (value == 0) return put(std::signbit(value) ? "-0.0" : "0.0");
  // The digits of the single's shortest text and their power of ten, without leading or
  // trailing zeros. The text is the one shortestDouble reads: fixed or scientific, whichever is
  // shorter (a large whole number prints all its digits).
  char text[64];
  const std::to_chars_result printed = std::to_chars(text, text + sizeof text, std::fabs(value));
  char digits[64];
  int count = 0;
  int scale = 0;
  bool fraction = false;
  const char* at = text;
  for (; at < printed.ptr && *at != 'e'; ++at) {
    if (*at == '.') {
      fraction = true;
      continue;
    }
    if (fraction) --scale;
    if (count == 0 && *at == '0') continue;
    digits[count++] = *at;
  }
  if (at < printed.ptr) {
    int exponent = 0;
    std::from_chars(at + (at[1] == '+' ? 2 : 1), printed.ptr, exponent);
    scale += exponent;
  }
  for (; count > 0 && digits[count - 1] == '0'; --count) ++scale;
  constexpr int kExactDigits = 15;
  std::uint64_t mantissa = 0;
  for (int k = 0; k < count; ++k) mantissa = mantissa * 10 + static_cast<unsigned>(digits[k] - '0');

  // The double the digits read as, correctly rounded in one operation of exact operands
  // (m · 10^s or m / 10^−s with both exact), and its distance from the decimal in units of
  // its last place, from the exact remainder of that operation.
  if (count > kExactDigits || scale < -kLargestExactPower || scale > kLargestExactPower) {
    return writeLibraryText(out, *shortestDouble(value));
  }
  const double m = static_cast<double>(mantissa);
  const double power = kExactPowers[scale < 0 ? -scale : scale];
  double read = 0;
  double distance = 0;
  if (scale >= 0) {
    read = m * power;
    distance = std::fabs(std::fma(m, power, -read));
  } else {
    read = m / power;
    distance = std::fabs(std::fma(-read, power, m)) / power;
  }
  // The narrower gap to a neighbour: below a power of two it is half the one above.
  const auto bits = std::bit_cast<std::uint64_t>(read);
  const double unit =
      std::min(std::bit_cast<double>(bits + 1) - read, read - std::bit_cast<double>(bits - 1));
  if (!(distance < kSafeDistance * unit)) return writeLibraryText(out, std::copysign(read, value));
  if (std::signbit(value)) *out++ = '-';
  return placeDigits(out, digits, count, scale);
}

void appendJsonNumber(std::string& out, float value) {
  char text[kJsonNumberMost];
  out.append(text, static_cast<std::size_t>(writeJsonNumber(text, value) - text));
}

}  // namespace files
