#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/line_fit.h"

namespace analysis {

__extension__ typedef __int128 Int128;

// The binary places of two columns when every value, scaled by a power of two, is an integer
// below 2^48 in size: then sums, sums of squares and sums of products over fewer than 2^31
// points are exact in 128-bit integers, and a stretch's sums are exact differences of prefix
// sums, rounded once. A float's integer mantissa has 24 bits, so this holds whenever a
// column's nonzero values span fewer than 2^24 in size (a record's areas, pressures, times).
struct FixedScales {
  int x = 0;  // a value v of the first column is the integer v · 2^-x
  int y = 0;

  std::int64_t integerX(float value) const { return static_cast<std::int64_t>(value * toX_); }
  std::int64_t integerY(float value) const { return static_cast<std::int64_t>(value * toY_); }

  // The scales of the points (xs[i], ys[i]) whose x is a number, or nothing when one of them
  // is infinite or has no number y, or when a column spans too many binary places.
  static std::optional<FixedScales> of(std::span<const float> xs, std::span<const float> ys) {
    Span spanX, spanY;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      if (std::isnan(xs[i])) continue;
      if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return std::nullopt;
      spanX.widen(xs[i]);
      spanY.widen(ys[i]);
    }
    if (!spanX.fits() || !spanY.fits()) return std::nullopt;
    return FixedScales(spanX.lowestPlace, spanY.lowestPlace);
  }

 private:
  FixedScales(int placeX, int placeY)
      : x(placeX), y(placeY), toX_(std::ldexp(1.0, -placeX)), toY_(std::ldexp(1.0, -placeY)) {}

  static constexpr int kMostBits = 48;
  // The lowest binary place a column's values use and the highest they reach.
  struct Span {
    int lowestPlace = 0;
    int highestPlace = 0;
    bool any = false;

    void widen(float value) {
      if (value == 0) return;
      const int field =
          std::max(static_cast<int>(std::bit_cast<std::uint32_t>(value) >> 23 & 0xFF), 1);
      // A float with exponent field e is a multiple of 2^(e - 150) below 2^(e - 126).
      const int lowest = field - 150, highest = field - 126;
      lowestPlace = any ? std::min(lowestPlace, lowest) : lowest;
      highestPlace = any ? std::max(highestPlace, highest) : highest;
      any = true;
    }
    bool fits() const { return !any || highestPlace - lowestPlace <= kMostBits; }
  };

  double toX_ = 1;  // 2^-x, exact
  double toY_ = 1;
};

// The count and the line sums of a set of points as exact integers, in the units FixedScales
// gives.
struct FixedTotals {
  std::int64_t count = 0;
  Int128 x = 0, xx = 0, y = 0, yy = 0, xy = 0;

  void add(std::int64_t pointX, std::int64_t pointY) {
    ++count;
    x += pointX;
    xx += static_cast<Int128>(pointX) * pointX;
    y += pointY;
    yy += static_cast<Int128>(pointY) * pointY;
    xy += static_cast<Int128>(pointX) * pointY;
  }
  void add(const FixedTotals& other) {
    count += other.count;
    x += other.x;
    xx += other.xx;
    y += other.y;
    yy += other.yy;
    xy += other.xy;
  }
  void subtract(const FixedTotals& other) {
    count -= other.count;
    x -= other.x;
    xx -= other.xx;
    y -= other.y;
    yy -= other.yy;
    xy -= other.xy;
  }
  // The sums rounded once each (the conversion rounds, the scaling is exact); the lowest and
  // highest x are the caller's to set.
  template <class Real>
  LineSums<Real> lineSums(const FixedScales& scales) const {
    const auto value = [](Int128 sum, int place) {
      return std::ldexp(static_cast<Real>(sum), place);
    };
    LineSums<Real> sums;
    sums.n = static_cast<Real>(count);
    sums.sumX = value(x, scales.x);
    sums.sumXX = value(xx, 2 * scales.x);
    sums.sumY = value(y, scales.y);
    sums.sumYY = value(yy, 2 * scales.y);
    sums.sumXY = value(xy, scales.x + scales.y);
    return sums;
  }
};

}  // namespace analysis
