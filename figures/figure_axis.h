#pragma once

#include <string>
#include <vector>

#include "curve/axis_step.h"

namespace figures {

// How an axis fitted to its data begins.
enum class AxisStart {
  // At 0 when the values lie above −2 % of their span and 0 is within a quarter of the span
  // below the lowest; otherwise at the lowest value rounded down to a tick, so that a real
  // negative value (below −2 % of the span) extends the axis and a trace of noise does not.
  fromZero,
  // At the lowest value rounded down to a tick, negative values and all.
  fromData,
};

// An axis over values from low to high with the program's step rule, at most about tickBudget
// ticks. A range of one value gets one step above it.
curve::AxisFit fitAxis(double low, double high, double tickBudget, AxisStart start);

// An axis from exactly minimum to maximum, with a step of the same rule.
curve::AxisFit limitedAxis(double minimum, double maximum, double tickBudget);

// The tick values of an axis: the multiples of its step from its minimum to its maximum.
std::vector<double> axisTicks(const curve::AxisFit& axis);

// The label of a tick value: as many decimals as the step needs, a minus sign (U+2212) before
// a negative value and no sign on a zero.
std::string tickLabel(double value, double step);

}  // namespace figures
