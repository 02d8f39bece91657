#pragma once

#include <cstddef>
#include <cstdint>

#include "graph/pixel_mapping.h"

namespace graph {

// Scans over the pixel keys of a block of points (ViewMapping::mapAll), many keys at a
// time: each returns the first index from `from` on (count at most) that ends its run.

// The first key that is not `key`.
std::size_t endOfSame(const PixelKey* keys, std::size_t from, std::size_t count, PixelKey key);
// The first key that is neither kOutside nor `key`.
std::size_t endOfOutsideOr(const PixelKey* keys, std::size_t from, std::size_t count, PixelKey key);

// A run of points inside the view in one pixel column: where it ends and the lowest and
// highest of its rows.
struct ColumnRun {
  std::size_t end;
  std::int16_t lowest;
  std::int16_t highest;
};
// The run from `from` on in `column`, a column of the plot; an empty run has lowest INT16_MAX and
// highest INT16_MIN.
ColumnRun columnRun(const PixelKey* keys, std::size_t from, std::size_t count, std::int16_t column);

// The rows of keys[from … to − 1], all of them in one column and less than 32 rows below
// `lowest`, as the bits of a word: bit r for the row lowest + r.
std::uint32_t rowBits(const PixelKey* keys, std::size_t from, std::size_t to, std::int16_t lowest);

}  // namespace graph
