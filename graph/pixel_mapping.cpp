#include "graph/pixel_mapping.h"

#include <algorithm>
#include <bit>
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
      direction_(axis == Axis::x ? 1 : -1) {}

// Cloned for AVX2, where the loop maps four values at a time; the clone does the same
// arithmetic, so the pixels are the same on every processor.
__attribute__((target_clones("avx2", "default"))) void AxisMapping::mapAll(
    const float* values, std::size_t count, std::int16_t* pixels) const {
  if (!quick_) {
    for (std::size_t i = 0; i < count; ++i) pixels[i] = exact(values[i]);
    return;
  }
  // The quick mapping of operator() without branches, for the values less than 30000 pixels
  // off the origin (whose pixels need no holding to 16 bits) and more than 2^-20 off a
  // half-integer (far more than the product's error there). The others are marked and then
  // mapped one by one. The tests are integer compares of the magnitudes' bits, which order
  // like the magnitudes, so that no comparison of doubles stands in the way of vectorising.
  constexpr std::uint64_t kMagnitude = 0x7FFF'FFFF'FFFF'FFFFull;
  constexpr std::uint64_t kFar = std::bit_cast<std::uint64_t>(30000.0);
  constexpr std::uint64_t kNearHalf = std::bit_cast<std::uint64_t>(0.5 - 0x1p-20);
  const auto origin = static_cast<std::int32_t>(origin_);
  const auto direction = static_cast<std::int32_t>(direction_);
  const auto scaledOf = [this](float value) {
    return pixels_ * (static_cast<double>(value) - minimum_) * reciprocal_;
  };
  const auto unsettledOf = [](double scaled, double rounded) -> std::uint64_t {
    const std::uint64_t far = (std::bit_cast<std::uint64_t>(scaled) & kMagnitude) >= kFar;
    const std::uint64_t nearHalf =
        (std::bit_cast<std::uint64_t>(scaled - rounded) & kMagnitude) >= kNearHalf;
    return far | nearHalf;
  };
  std::uint64_t unsettled = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double scaled = scaledOf(values[i]);
    const double rounded = (scaled + 0x1.8p52) - 0x1.8p52;
    const std::uint64_t marked = unsettledOf(scaled, rounded);
    // A marked value is made 0 before the conversion, which is defined for small values only.
    const double kept = std::bit_cast<double>(std::bit_cast<std::uint64_t>(rounded) & (marked - 1));
    const std::int32_t pixel = origin + direction * static_cast<std::int32_t>(kept);
    pixels[i] = static_cast<std::int16_t>(marked != 0 ? 0 : pixel);
    unsettled |= marked;
  }
  if (unsettled == 0) return;
  for (std::size_t i = 0; i < count; ++i) {
    const double scaled = scaledOf(values[i]);
    if (unsettledOf(scaled, (scaled + 0x1.8p52) - 0x1.8p52) != 0) pixels[i] = (*this)(values[i]);
  }
}

std::int16_t AxisMapping::exact(float value) const {
  const double offset = scaledOffset(value, rangeWidth_, minimum_, pixels_);
  return graph::held(static_cast<double>(origin_) + static_cast<double>(direction_) * offset);
}

}  // namespace graph
