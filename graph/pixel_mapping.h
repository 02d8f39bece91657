#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "graph/axis_range.h"
#include "graph/quantity.h"

namespace graph {

// The screen column of a value: 50 plus the nearest integer (ties to even) to
// pixels × (value − minimum) / rangeWidth, or that integer alone while viewportRelative is
// set. Stored in plotPoint. A zero range width maps every value to the minimum's pixel, and
// results are held to the 16-bit range.
std::int16_t toPixelX(float value, float rangeWidth, float minimum, int pixels);
// The screen row: maxY − 18 minus that integer, or maxY − 22 minus it while viewportRelative
// is set. Stored in plotPoint.
std::int16_t toPixelY(float value, float rangeWidth, float minimum, int pixels);

// toPixelX or toPixelY for one axis with its range, pixel count and viewportRelative fixed,
// for mapping many values: the same pixels, without storing plotPoint. The quotient is
// formed with the reciprocal of the range width; where that product lies so close to a
// half-integer that the division could round the other way, the division decides. mapAll
// works the same way in single precision, with a margin that keeps its pixels those of the
// division too (pixel_mapping.cpp gives the bound).
class AxisMapping {
 public:
  AxisMapping(Axis axis, float rangeWidth, float minimum, int pixels);

  // The pixels of values[0 … count − 1] into pixels, as operator() gives them one by one.
  void mapAll(const float* values, std::size_t count, std::int16_t* pixels) const;

  std::int16_t operator()(float value) const {
    if (!quick_) return exact(value);
    const double scaled = pixels_ * (static_cast<double>(value) - minimum_) * reciprocal_;
    // NaN and values far off the screen take the division.
    if (!(std::fabs(scaled) < 0x1p30)) return exact(value);
    // Adding and taking away 1.5 · 2^52 rounds to an integer, halves to even.
    const double rounded = (scaled + 0x1.8p52) - 0x1.8p52;
    // The product differs from the quotient by less than 2 ulps: a margin of 4 ulps to the
    // nearest half-integer keeps the rounding of both the same.
    if (0.5 - std::fabs(scaled - rounded) <= std::fabs(scaled) * 0x1p-50) return exact(value);
    return held(origin_ + direction_ * static_cast<std::int64_t>(rounded));
  }

  // The constants of the single-precision form of mapAll (for the loops that use it).
  struct SingleLane {
    float minimum;
    float scale;
    std::int32_t origin;
  };

 private:
  friend class ViewMapping;
  SingleLane singleLane() const { return {minimum_, scale_, static_cast<std::int32_t>(origin_)}; }
  std::int16_t exact(float value) const;
  static std::int16_t held(std::int64_t pixel) {
    if (pixel < INT16_MIN) return INT16_MIN;
    if (pixel > INT16_MAX) return INT16_MAX;
    return static_cast<std::int16_t>(pixel);
  }

  float rangeWidth_;
  float minimum_;
  int pixels_;
  double reciprocal_;
  bool quick_;
  std::int64_t origin_;
  std::int64_t direction_;
  // ±pixels / rangeWidth, signed as the axis runs, in single precision, for mapAll; usable
  // when it is a normal number (or 0).
  float scale_;
  bool quickSingle_;
};

// A pixel packed into one word, column in the low half and row in the high half, so that
// many pixels are compared at a time.
using PixelKey = std::uint32_t;
inline PixelKey keyOf(std::int16_t column, std::int16_t row) {
  return static_cast<std::uint16_t>(column) | static_cast<PixelKey>(static_cast<std::uint16_t>(row))
                                                  << 16;
}
inline std::int16_t keyColumn(PixelKey key) {
  return static_cast<std::int16_t>(key & 0xFFFF);
}
inline std::int16_t keyRow(PixelKey key) {
  return static_cast<std::int16_t>(key >> 16);
}
// The key of a point outside the view. The pixels of points inside it lie within the plot
// (between the origin and the axis's pixel count away), never at (−32768, −32768).
inline constexpr PixelKey kOutside = 0x8000'8000;

// The two axes' mappings of a view, for mapping many points: each point's column and row as
// the AxisMappings give them, and the key of its pixel, or kOutside where the view does not
// hold the point.
class ViewMapping {
 public:
  ViewMapping(const AxisRange& view, int width, int height);

  void mapAll(const float* xs, const float* ys, std::size_t count, std::int16_t* columns,
              std::int16_t* rows, PixelKey* keys) const;

  const AxisMapping& x() const { return x_; }
  const AxisMapping& y() const { return y_; }

 private:
  AxisRange view_;
  AxisMapping x_;
  AxisMapping y_;
};

}  // namespace graph
