#include "graph/pixel_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graph/graph_session.h"

namespace graph {

namespace {

// The nearest integer to pixels × (value − minimum) / rangeWidth, halves to even. Double
// precision holds the difference of two singles and its product with the pixel count
// exactly for all values a plot shows, so only the division rounds.
double scaledOffset(float value, float rangeWidth, float minimum, int pixels) {
  if (rangeWidth == 0) return 0;
  const double offset = std::nearbyint(static_cast<double>(pixels) *
                                       (static_cast<double>(value) - minimum) / rangeWidth);
  return std::isnan(offset) ? 0 : offset;
}

std::int16_t held(double pixel) {
  constexpr double lowest = std::numeric_limits<std::int16_t>::min();
  constexpr double highest = std::numeric_limits<std::int16_t>::max();
  if (pixel < lowest) return std::numeric_limits<std::int16_t>::min();
  if (pixel > highest) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(pixel);
}

int originOf(Axis axis) {
  if (axis == Axis::x) return session().viewportRelative ? 0 : 50;
  return session().viewportRelative ? kMaxY - 22 : kMaxY - 18;
}

}  // namespace

std::int16_t toPixelX(float value, float rangeWidth, float minimum, int pixels) {
  const double offset = scaledOffset(value, rangeWidth, minimum, pixels);
  session().plotPoint.x = held(session().viewportRelative ? offset : 50 + offset);
  return session().plotPoint.x;
}

std::int16_t toPixelY(float value, float rangeWidth, float minimum, int pixels) {
  const double offset = scaledOffset(value, rangeWidth, minimum, pixels);
  session().plotPoint.y = held((session().viewportRelative ? kMaxY - 22 : kMaxY - 18) - offset);
  return session().plotPoint.y;
}

AxisMapping::AxisMapping(Axis axis, float rangeWidth, float minimum, int pixels)
    : rangeWidth_(rangeWidth),
      minimum_(minimum),
      pixels_(pixels),
      reciprocal_(1.0 / static_cast<double>(rangeWidth)),
      quick_(rangeWidth != 0 && std::isfinite(rangeWidth)),
      origin_(originOf(axis)),
      direction_(axis == Axis::x ? 1 : -1),
      scale_(static_cast<float>(static_cast<double>(direction_) * pixels /
                                static_cast<double>(rangeWidth))),
      quickSingle_(quick_ && std::isfinite(scale_) &&
                   (scale_ == 0 || std::fpclassify(scale_) == FP_NORMAL)) {}

// Cloned for AVX2, where the loop maps eight values at a time; the clone does the same
// arithmetic, so the pixels are the same on every processor.
//
// The quick form works in single precision: F = (value − minimum) · scale, with the scale
// ±pixels / rangeWidth (the sign of the axis's direction) rounded to a single. Each of the three
// roundings is off by at most 2^-24 of its result, so F lies within 3.01 · 2^-24 · |F| of the true
// quotient, and the division of the exact mapping within 2^-50 · |F| of it. Where F is farther than
// |F| · 2^-20 (a bound that also covers the rounding of the test itself) from the nearest
// half-integer, both therefore round to the same integer. F's own rounding is exact below 2^22, and
// the values less than 30000 pixels off the origin need no holding to 16 bits. The others (NaN,
// infinities and far values among them) are marked in a chunk of their own and mapped one
// by one.
__attribute__((target_clones("avx2", "default"))) void AxisMapping::mapAll(
    const float* values, std::size_t count, std::int16_t* pixels) const {
  if (!quickSingle_) {
    for (std::size_t i = 0; i < count; ++i) pixels[i] = (*this)(values[i]);
    return;
  }
  const float minimum = minimum_;
  const float scale = scale_;
  const auto origin = static_cast<std::int32_t>(origin_);
  const auto scaledOf = [=](float value) { return (value - minimum) * scale; };
  // Adding and taking away 1.5 · 2^23 rounds to an integer, halves to even.
  const auto roundedOf = [](float scaled) { return (scaled + 0x1.8p23f) - 0x1.8p23f; };
  // Written so that NaN fails both tests, and without a branch between them.
  const auto settledOf = [](float scaled, float rounded) -> bool {
    const float magnitude = std::fabs(scaled);
    return (magnitude < 30000.0f) & (std::fabs(scaled - rounded) + magnitude * 0x1p-20f < 0.5f);
  };
  const auto mapChunk = [&](const float* v, std::size_t n, std::int16_t* out) {
    std::int32_t unsettled = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const float scaled = scaledOf(v[i]);
      const float rounded = roundedOf(scaled);
      const bool settled = settledOf(scaled, rounded);
      // An unsettled value is made 0 before the conversion, which is defined for small
      // values only.
      out[i] =
          static_cast<std::int16_t>(origin + static_cast<std::int32_t>(settled ? rounded : 0.0f));
      unsettled |= settled ? 0 : 1;
    }
    if (unsettled == 0) return;
    for (std::size_t i = 0; i < n; ++i) {
      const float scaled = scaledOf(v[i]);
      if (!settledOf(scaled, roundedOf(scaled))) out[i] = (*this)(v[i]);
    }
  };
  // Whole chunks have a fixed length, which the compiler unrolls.
  constexpr std::size_t kChunk = 64;
  std::size_t from = 0;
  for (; from + kChunk <= count; from += kChunk) mapChunk(values + from, kChunk, pixels + from);
  mapChunk(values + from, count - from, pixels + from);
}

std::int16_t AxisMapping::exact(float value) const {
  const double offset = scaledOffset(value, rangeWidth_, minimum_, pixels_);
  return graph::held(static_cast<double>(origin_) + static_cast<double>(direction_) * offset);
}

}  // namespace graph
