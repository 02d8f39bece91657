/*
 * Packs a header's year, month and day into one integer, working in unsigned arithmetic so that
 * overflow wraps instead of being undefined.
 */
#include "curve/date_code.h"

#include <cmath>
#include <limits>

namespace curve {

namespace {

std::uint32_t truncatedBits(float value) {
  if (std::isnan(value)) return 0;
  const double whole = std::trunc(static_cast<double>(value));
  // Out-of-range values are clamped before the cast, which would otherwise be undefined.
  if (whole <= std::numeric_limits<std::int32_t>::min()) return 0x80000000u;
  if (whole >= std::numeric_limits<std::int32_t>::max()) return 0x7FFFFFFFu;
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(whole));
}

}  // namespace

std::int32_t dateCodeOf(const ExperimentHeader& h) {
  // Year 2, month 3, day 4 gives 131072 + 768 + 4 = 131844.
  const std::uint32_t code = truncatedBits(h.year) * 65536u +
                             (truncatedBits(h.month) & 0xFFu) * 256u +
                             (truncatedBits(h.day) & 0xFFu);
  return static_cast<std::int32_t>(code);
}

}  // namespace curve
