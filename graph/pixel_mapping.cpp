#include "graph/pixel_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graph/graph_state.h"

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
  if (axis == Axis::x) return viewportRelative ? 0 : 50;
  return viewportRelative ? kMaxY - 22 : kMaxY - 18;
}

}  // namespace

std::int16_t toPixelX(float value, float rangeWidth, float minimum, int pixels) {
  const double offset = scaledOffset(value, rangeWidth, minimum, pixels);
  plotPoint.x = held(viewportRelative ? offset : 50 + offset);
  return plotPoint.x;
}

std::int16_t toPixelY(float value, float rangeWidth, float minimum, int pixels) {
  const double offset = scaledOffset(value, rangeWidth, minimum, pixels);
  plotPoint.y = held((viewportRelative ? kMaxY - 22 : kMaxY - 18) - offset);
  return plotPoint.y;
}

AxisMapping::AxisMapping(Axis axis, float rangeWidth, float minimum, int pixels)
    : rangeWidth_(rangeWidth),
      minimum_(minimum),
      pixels_(pixels),
      reciprocal_(1.0 / static_cast<double>(rangeWidth)),
      quick_(rangeWidth != 0 && std::isfinite(rangeWidth)),
      origin_(originOf(axis)),
      direction_(axis == Axis::x ? 1 : -1) {}

void AxisMapping::mapAll(const float* values, std::size_t count, std::int16_t* pixels) const {
  if (!quick_) {
    for (std::size_t i = 0; i < count; ++i) pixels[i] = exact(values[i]);
    return;
  }
  // The quick mapping of operator() without branches, so that it runs over many values at
  // once; a value it cannot settle is marked and mapped again one by one.
  bool unsettled = false;
  const double origin = static_cast<double>(origin_);
  const double direction = static_cast<double>(direction_);
  for (std::size_t i = 0; i < count; ++i) {
    const double scaled = pixels_ * (static_cast<double>(values[i]) - minimum_) * reciprocal_;
    const double rounded = (scaled + 0x1.8p52) - 0x1.8p52;
    const double size = std::fabs(scaled);
    const bool settled = (size < 0x1p30) & (0.5 - std::fabs(scaled - rounded) > size * 0x1p-50);
    double pixel = settled ? origin + direction * rounded : 0.0;
    pixel = pixel > -32768.0 ? pixel : -32768.0;
    pixel = pixel < 32767.0 ? pixel : 32767.0;
    pixels[i] = static_cast<std::int16_t>(static_cast<int>(pixel));
    unsettled |= !settled;
  }
  if (!unsettled) return;
  for (std::size_t i = 0; i < count; ++i) pixels[i] = (*this)(values[i]);
}

std::int16_t AxisMapping::exact(float value) const {
  const double offset = scaledOffset(value, rangeWidth_, minimum_, pixels_);
  return graph::held(static_cast<double>(origin_) + static_cast<double>(direction_) * offset);
}

}  // namespace graph
