#include "graph/pixel_runs.h"

#include <algorithm>

namespace graph {

namespace {

// Whole chunks are tested in loops without an exit, which the compiler vectorises; the
// chunk that holds the end is then walked key by key.
constexpr std::size_t kChunk = 32;

template <class Quiet>
__attribute__((always_inline)) inline std::size_t endOf(const PixelKey* keys, std::size_t k,
                                                        std::size_t count, Quiet quiet) {
  for (; k + kChunk <= count; k += kChunk) {
    std::uint32_t loud = 0;
    for (std::size_t j = 0; j < kChunk; ++j) loud |= quiet(keys[k + j]) ? 0u : 1u;
    if (loud != 0) break;
  }
  while (k < count && quiet(keys[k])) ++k;
  return k;
}

}  // namespace

// Cloned for AVX-512 and AVX2, where sixteen or eight keys are compared at a time.
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) std::size_t endOfSame(
    const PixelKey* keys, std::size_t from, std::size_t count, PixelKey key) {
  return endOf(keys, from, count, [key](PixelKey k) { return k == key; });
}

__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) std::size_t endOfOutsideOr(
    const PixelKey* keys, std::size_t from, std::size_t count, PixelKey key) {
  return endOf(keys, from, count,
               [key](PixelKey k) { return static_cast<int>(k == kOutside) | (k == key); });
}

// The rows are the keys' high halves, taken with their sign by an arithmetic shift. kOutside's
// column, −32768, is never one of a point inside the view, so the column's test alone ends
// the run there.
__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) ColumnRun columnRun(
    const PixelKey* keys, std::size_t from, std::size_t count, std::int16_t column) {
  const auto inColumn = [column](PixelKey k) { return keyColumn(k) == column; };
  const auto rowOf = [](PixelKey k) { return static_cast<std::int32_t>(k) >> 16; };
  std::int32_t lowest = INT16_MAX;
  std::int32_t highest = INT16_MIN;
  std::size_t k = from;
  for (; k + kChunk <= count; k += kChunk) {
    std::uint32_t loud = 0;
    std::int32_t low = INT16_MAX;
    std::int32_t high = INT16_MIN;
    for (std::size_t j = 0; j < kChunk; ++j) {
      loud |= inColumn(keys[k + j]) ? 0u : 1u;
      low = std::min(low, rowOf(keys[k + j]));
      high = std::max(high, rowOf(keys[k + j]));
    }
    if (loud != 0) break;
    lowest = std::min(lowest, low);
    highest = std::max(highest, high);
  }
  for (; k < count && inColumn(keys[k]); ++k) {
    lowest = std::min(lowest, rowOf(keys[k]));
    highest = std::max(highest, rowOf(keys[k]));
  }
  return {k, static_cast<std::int16_t>(lowest), static_cast<std::int16_t>(highest)};
}

__attribute__((target_clones("arch=x86-64-v4", "avx2", "default"))) std::uint32_t rowBits(
    const PixelKey* keys, std::size_t from, std::size_t to, std::int16_t lowest) {
  std::uint32_t bits = 0;
  for (std::size_t k = from; k < to; ++k) {
    const auto row = static_cast<std::int32_t>(keys[k]) >> 16;
    bits |= 1u << (row - lowest);
  }
  return bits;
}

}  // namespace graph
