#pragma once

#include <optional>
#include <vector>

#include "curve/quantity_code.h"

namespace curve {

// Round axis limits and the tick step between them. The values are Singles, as the window
// keeps them.
struct AxisFit {
  float minimum = 0;
  float maximum = 0;
  float step = 0;
  bool operator==(const AxisFit&) const = default;
};

// Picks a step of 1, 2 or 5 times a power of ten that gives at most about maxTicks ticks
// over the range, and widens the range to multiples of that step: the lower limit at or
// below minimum, the upper limit the first multiple at or above maximum. The multiples are
// reached by adding the step to a Single from 0, so they carry the rounding of that sum.
AxisFit chooseStep(float maximum, float minimum, double maxTicks);

// The fit of an axis showing quantity over a plot plotWidth pixels wide
// or plotHeight pixels high: one tick per 50 pixels across, one per 75 pixels across for
// clock labels and one per 40 pixels up. Time is stepped in the chosen time unit ('s', 'm',
// 'h', 'a') but the fit is always in seconds. A time axis with any other unit has no fit:
// its range stays as it is.
std::optional<AxisFit> fitXRange(float maximum, float minimum, QuantityCode quantity, char timeUnit,
                                 int plotWidth);
std::optional<AxisFit> fitYRange(float maximum, float minimum, QuantityCode quantity, char timeUnit,
                                 int plotHeight);

// The values of an axis's grid lines: round((maximum − minimum) / step) + 1 of them, from
// the minimum on, each the one before plus the step as a Single. Every line but the last
// carries a label. An axis that would need more than kMaxTicks lines gets none.
inline constexpr int kMaxTicks = 1000;
std::vector<float> tickValues(const AxisFit& axis);

}  // namespace curve
