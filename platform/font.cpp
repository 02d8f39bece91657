#include "platform/font.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The BGI's stroked-font sizes as multiplier and divisor of the natural size 4.
constexpr std::array<std::pair<int, int>, 10> kSizeRatios = {
    {{1, 3}, {2, 3}, {3, 4}, {1, 1}, {4, 3}, {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}}};

// At the natural size a font unit is 9/32 pixel across and 8/32 down. The Hershey letters are
// a little widened so that size 5, the program's text size, has capitals 8 pixels tall and
// letters and digits about 8 pixels apart, which is what its layouts allow per character.
constexpr int kUnitWidth = 9;
constexpr int kUnitHeight = 8;
constexpr int kUnitDivisor = 32;

// units × numerator / denominator rounded to the nearest integer, halves upwards.
int scaled(int units, int numerator, int denominator) {
  const long twice = 2L * units * numerator + denominator;
  const long divisor = 2L * denominator;
  return static_cast<int>(twice >= 0 ? twice / divisor : -((-twice + divisor - 1) / divisor));
}

}  // namespace

FontScale::FontScale(int size) {
  const auto [multiplier, divisor] =
      kSizeRatios[static_cast<std::size_t>(std::clamp(size, 1, 10) - 1)];
  xNumerator_ = kUnitWidth * multiplier;
  yNumerator_ = kUnitHeight * multiplier;
  denominator_ = kUnitDivisor * divisor;
}

int FontScale::x(int units) const {
  return scaled(units, xNumerator_, denominator_);
}

int FontScale::y(int units) const {
  return scaled(units, yNumerator_, denominator_);
}

int FontScale::advance(unsigned char character) const {
  return x(kFontGlyphs[character].advance);
}

int FontScale::width(std::string_view text) const {
  int width = 0;
  for (const char c : text) width += advance(static_cast<unsigned char>(c));
  return width;
}

}  // namespace platform
