#pragma once

#include <cstdint>

namespace graph {

// The screen column of a value: 50 plus the nearest integer (ties to even) to
// pixels × (value − minimum) / rangeWidth, or that integer alone while viewportRelative is
// set. Stored in plotPoint. A zero range width maps every value to the minimum's pixel, and
// results are held to the 16-bit range.
std::int16_t toPixelX(float value, float rangeWidth, float minimum, int pixels);
// The screen row: maxY − 18 minus that integer, or maxY − 22 minus it while viewportRelative
// is set. Stored in plotPoint.
std::int16_t toPixelY(float value, float rangeWidth, float minimum, int pixels);

}  // namespace graph
