#include "graph/pixel_mapping.h"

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

std::int16_t AxisMapping::exact(float value) const {
  const double offset = scaledOffset(value, rangeWidth_, minimum_, pixels_);
  return graph::held(static_cast<double>(origin_) + static_cast<double>(direction_) * offset);
}

}  // namespace graph
