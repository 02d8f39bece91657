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
      direction_(axis == Axis::x ? 1 : -1),
      scale_(static_cast<float>(static_cast<double>(direction_) * pixels /
                                static_cast<double>(rangeWidth))),
      quickSingle_(quick_ && std::isfinite(scale_) &&
                   (scale_ == 0 || std::fpclassify(scale_) == FP_NORMAL)) {}

namespace {

// The quick form of mapAll works in single precision: F = (value − minimum) · scale, with the
// scale ±pixels / rangeWidth (the sign of the axis's direction) rounded to a single. Each of
// the three roundings is off by at most 2^-24 of its result, so F lies within 3.01 · 2^-24 ·
// |F| of the true quotient, and the division of the exact mapping within 2^-50 · |F| of it:
// together less than 0.38 · 2^-21 · |F|. Where F is farther than |F| · 2^-22 from the nearest
// half-integer, both therefore round to the same integer; the rest of the margin covers the
// rounding of the test's sum, at most 2^-26 where |F| ≥ 1/4 (and below, F rounds to 0 by far).
// Adding 1.5 · 2^23 rounds F to an integer, halves to even, exactly below 2^22, and leaves that
// integer in the low bits of the sum. The values less than 30000 pixels off the origin need
// no holding to 16 bits. The others (NaN, infinities and far values among them) are not
// settled, and are mapped one by one.
struct QuickPixel {
  std::int32_t pixel;
  // All ones or 0: an integer mask, as the vectoriser's comparisons give it.
  std::int32_t settled;
};

__attribute__((always_inline)) inline QuickPixel quickPixel(const AxisMapping::SingleLane& lane,
                                                            float value) {
  constexpr float kRounding = 0x1.8p23f;
  const float scaled = (value - lane.minimum) * lane.scale;
  const float shifted = scaled + kRounding;
  const float rounded = shifted - kRounding;
  const float magnitude = std::fabs(scaled);
  // Written so that NaN fails both tests, and without a branch between them.
  const bool clearOfHalf = std::fabs(scaled - rounded) + magnitude * 0x1p-22f < 0.5f;
  const std::int32_t settled = (magnitude < 30000.0f) & clearOfHalf ? -1 : 0;
  // In unsigned arithmetic, which wraps for the values that are not settled.
  const auto pixel = static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(shifted) -
                                               std::bit_cast<std::uint32_t>(kRounding) +
                                               static_cast<std::uint32_t>(lane.origin));
  return {pixel, settled};
}

// Whole chunks have a fixed length, which the compiler unrolls; a chunk holding a value that
// is not settled is mended afterwards.
constexpr std::size_t kChunk = 64;

}  // namespace

// Cloned for AVX-512 and AVX2, where the loop maps sixteen or eight values at a time; the
// clones do the same arithmetic, so the pixels are the same on every processor.
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void AxisMapping::mapAll(
    const float* values, std::size_t count, std::int16_t* pixels) const {
  if (!quickSingle_) {
    for (std::size_t i = 0; i < count; ++i) pixels[i] = (*this)(values[i]);
    return;
  }
  const SingleLane lane = singleLane();
  // Inlined, so that the chunks are compiled for the clone's processor too.
  const auto mapChunk = [&](const float* v, std::size_t n, std::int16_t* out)
      __attribute__((always_inline)) {
    std::int32_t settled = -1;
    for (std::size_t i = 0; i < n; ++i) {
      const QuickPixel quick = quickPixel(lane, v[i]);
      out[i] = static_cast<std::int16_t>(quick.pixel);
      settled &= quick.settled;
    }
    if (settled != 0) return;
    for (std::size_t i = 0; i < n; ++i) {
      if (quickPixel(lane, v[i]).settled == 0) out[i] = (*this)(v[i]);
    }
  };
  std::size_t from = 0;
  for (; from + kChunk <= count; from += kChunk) mapChunk(values + from, kChunk, pixels + from);
  mapChunk(values + from, count - from, pixels + from);
}

ViewMapping::ViewMapping(const AxisRange& view, int width, int height)
    : view_(view),
      x_(Axis::x, view.xMax - view.xMin, view.xMin, width),
      y_(Axis::y, view.yMax - view.yMin, view.yMin, height) {}

// Both axes and the view's test a chunk at a time, cloned as AxisMapping::mapAll.
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) void ViewMapping::mapAll(
    const float* xs, const float* ys, std::size_t count, std::int16_t* columns, std::int16_t* rows,
    PixelKey* keys) const {
  const AxisRange v = view_;
  // view.holds, without a branch between its tests.
  const auto holds = [v](float x, float y) __attribute__((always_inline)) {
    return (v.xMin <= x) & (x <= v.xMax) & (v.yMin <= y) & (y <= v.yMax);
  };
  if (!x_.quickSingle_ || !y_.quickSingle_) {
    x_.mapAll(xs, count, columns);
    y_.mapAll(ys, count, rows);
    for (std::size_t i = 0; i < count; ++i) {
      const PixelKey key = keyOf(columns[i], rows[i]);
      keys[i] = holds(xs[i], ys[i]) ? key : kOutside;
    }
    return;
  }
  const AxisMapping::SingleLane xLane = x_.singleLane();
  const AxisMapping::SingleLane yLane = y_.singleLane();
  const auto mapChunk = [&](std::size_t from, std::size_t n) __attribute__((always_inline)) {
    // Three short loops over the chunk rather than one long one: they keep their constants
    // in registers.
    std::int32_t chunkColumns[kChunk];
    std::int32_t chunkRows[kChunk];
    std::int32_t columnsSettled[kChunk];
    std::int32_t rowsSettled[kChunk];
    for (std::size_t i = from; i < from + n; ++i) {
      const QuickPixel column = quickPixel(xLane, xs[i]);
      chunkColumns[i - from] = column.pixel;
      columns[i] = static_cast<std::int16_t>(column.pixel);
      columnsSettled[i - from] = column.settled;
    }
    for (std::size_t i = from; i < from + n; ++i) {
      const QuickPixel row = quickPixel(yLane, ys[i]);
      chunkRows[i - from] = row.pixel;
      rows[i] = static_cast<std::int16_t>(row.pixel);
      rowsSettled[i - from] = row.settled;
    }
    std::int32_t settled = -1;
    for (std::size_t i = from; i < from + n; ++i) {
      const PixelKey key = (static_cast<PixelKey>(chunkColumns[i - from]) & 0xFFFF) |
                           static_cast<PixelKey>(chunkRows[i - from]) << 16;
      keys[i] = holds(xs[i], ys[i]) ? key : kOutside;
      settled &= columnsSettled[i - from] & rowsSettled[i - from];
    }
    if (settled != 0) return;
    for (std::size_t i = from; i < from + n; ++i) {
      const bool columnSettled = columnsSettled[i - from] != 0;
      const bool rowSettled = rowsSettled[i - from] != 0;
      if (columnSettled && rowSettled) continue;
      if (!columnSettled) columns[i] = x_(xs[i]);
      if (!rowSettled) rows[i] = y_(ys[i]);
      keys[i] = holds(xs[i], ys[i]) ? keyOf(columns[i], rows[i]) : kOutside;
    }
  };
  std::size_t from = 0;
  for (; from + kChunk <= count; from += kChunk) mapChunk(from, kChunk);
  mapChunk(from, count - from);
}

std::int16_t AxisMapping::exact(float value) const {
  const double offset = scaledOffset(value, rangeWidth_, minimum_, pixels_);
  return graph::held(static_cast<double>(origin_) + static_cast<double>(direction_) * offset);
}

}  // namespace graph
