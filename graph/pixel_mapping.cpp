#include "graph/pixel_mapping.h"

#include <cmath>
#include <limits>

#include "graph/graph_state.h"

namespace graph {

namespace {

// The nearest integer to pixels × (value − minimum) / rangeWidth, in extended precision.
long double scaledOffset(float value, float rangeWidth, float minimum, int pixels) {
  if (rangeWidth == 0) return 0;
  const long double offset = std::nearbyint(
      static_cast<long double>(pixels) * (static_cast<long double>(value) - minimum) / rangeWidth);
  return std::isnan(offset) ? 0 : offset;
}

std::int16_t held(long double pixel) {
  constexpr long double lowest = std::numeric_limits<std::int16_t>::min();
  constexpr long double highest = std::numeric_limits<std::int16_t>::max();
  if (pixel < lowest) return std::numeric_limits<std::int16_t>::min();
  if (pixel > highest) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(pixel);
}

}  // namespace

std::int16_t toPixelX(float value, float rangeWidth, float minimum, int pixels) {
  const long double offset = scaledOffset(value, rangeWidth, minimum, pixels);
  plotPoint.x = held(viewportRelative ? offset : 50 + offset);
  return plotPoint.x;
}

std::int16_t toPixelY(float value, float rangeWidth, float minimum, int pixels) {
  const long double offset = scaledOffset(value, rangeWidth, minimum, pixels);
  plotPoint.y = held((viewportRelative ? kMaxY - 22 : kMaxY - 18) - offset);
  return plotPoint.y;
}

}  // namespace graph
