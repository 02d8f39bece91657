#include "files/json_number.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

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

void appendLibraryText(std::string& out, double value) {
  char printed[64];
  const char* const end = nlohmann::detail::to_chars(printed, printed + sizeof printed, value);
  out.append(printed, static_cast<std::size_t>(end - printed));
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

void appendJsonNumber(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (value == 0) {
    out += std::signbit(value) ? "-0.0" : "0.0";
    return;
  }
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
    appendLibraryText(out, *shortestDouble(value));
    return;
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
  if (!(distance < kSafeDistance * unit)) {
    appendLibraryText(out, std::copysign(read, value));
    return;
  }
  char formatted[64];
  char* const start = formatted + 1;
  formatted[0] = '-';
  std::copy(digits, digits + count, start);
  const char* const end = nlohmann::detail::dtoa_impl::format_buffer(start, count, scale, -4, 15);
  const char* const first = std::signbit(value) ? formatted : start;
  out.append(first, static_cast<std::size_t>(end - first));
}

}  // namespace files
