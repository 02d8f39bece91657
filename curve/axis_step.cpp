/*
 * Chooses a round tick step for an axis and widens its range to limits that lie on that step. The
 * plot's size in pixels gives the largest number of ticks, the quantity and time unit decide how
 * the range is scaled, and chooseStep finds the step and then the lower and upper limits. Limits
 * and tick values are built by repeated addition in single precision, so that they go through the
 * same rounding. No state is kept between calls.
 */
#include "curve/axis_step.h"

#include <array>
#include <cmath>

namespace curve {

namespace {

// Beyond this many additions the running Single either stops moving (the step is below
// half its precision) or takes too long; the limit is then computed directly.
constexpr long kMaxAdditions = 10'000'000;

// Uses the current rounding mode, by default to the nearest with halves to even: 2.5 gives 2 and
// 3.5 gives 4.
double roundHalfEven(double value) {
  return std::nearbyint(value);
}

// Expects r = range / n to be at most 1. With a range of 3 and n = 10, r is 0.3, so 0.2 is too
// small; 0.5 gives 6 intervals and is taken.
double smallStep(double range, double r, double n) {
  if (r <= 0.01) return 0.01;
  if (r <= 0.02 && roundHalfEven(range / 0.02) <= n) return 0.02;
  if (r <= 0.05 && roundHalfEven(range / 0.05) <= n) return 0.05;
  if (r <= 0.1) return 0.1;
  if (r <= 0.2 && roundHalfEven(range / 0.2) <= n) return 0.2;
  if (r <= 0.5 && roundHalfEven(range / 0.5) <= n) return 0.5;
  return 1;
}

// With a range of 80 and n = 12.8, r is 6.25, so 5 is passed over and 10 gives 8 intervals. Beyond
// the table the step is 100000, however many ticks that makes.
double largeStep(double range, double r, double n) {
  if (r <= 2 && roundHalfEven(range / 2) <= n) return 2;
  constexpr std::array<double, 13> kSteps = {5,    10,   20,   50,    100,   200,  500,
                                             1000, 2000, 5000, 10000, 20000, 50000};
  for (const double step : kSteps) {
    if (r <= step && range / step <= n) return step;
  }
  return 100000;
}

float multipleAtOrBelow(float value, float step) {
  float v = static_cast<float>(std::floor(static_cast<double>(value) / step) * step);
  // Narrowing to single precision can round the multiple up past value; one step down keeps the
  // limit from cutting off the data.
  if (v > value) v = std::nextafter(v, -INFINITY);
  return v;
}

float multipleAtOrAbove(float value, float step) {
  float v = static_cast<float>(std::ceil(static_cast<double>(value) / step) * step);
  if (v < value) v = std::nextafter(v, INFINITY);
  return v;
}

// Counts from 0 in whole steps, so 0 is always on the grid. With step 10, a minimum of 25 runs on
// to 30 and steps back to 20, while -25 stops at -30. A minimum already on the grid is kept.
float lowerLimit(float minimum, float step) {
  float v = 0;
  long additions = 0;
  if (minimum >= 0) {
    while (minimum >= v) {
      const float next = v + step;
      if (next == v || ++additions > kMaxAdditions) return multipleAtOrBelow(minimum, step);
      v = next;
    }
    return v - step;
  }
  while (minimum < v) {
    const float next = v - step;
    if (next == v || ++additions > kMaxAdditions) return multipleAtOrBelow(minimum, step);
    v = next;
  }
  return v;
}

// Starts from the lower limit, so both ends belong to one series: from 20 with step 10, a maximum
// of 95 gives 100 and 90 stays 90.
float upperLimit(float from, float maximum, float step) {
  float v = from;
  long additions = 0;
  while (maximum > v) {
    const float next = v + step;
    if (next == v || ++additions > kMaxAdditions) return multipleAtOrAbove(maximum, step);
    v = next;
  }
  return v;
}

// Steps a time range in minutes (one factor of 60) or hours (two): the limits are divided
// by 60 per factor for the fit, and the fit is multiplied back into seconds.
AxisFit chooseScaled(float maximum, float minimum, double maxTicks, int factors) {
  // For 0 to 7200 s in minutes with 12.8 ticks, the fit sees 0 to 120 and picks 10, which returns
  // as a step of 600 s.
  double scaledMaximum = maximum;
  double scaledMinimum = minimum;
  for (int i = 0; i < factors; ++i) {
    scaledMaximum /= 60;
    scaledMinimum /= 60;
  }
  const AxisFit fit =
      chooseStep(static_cast<float>(scaledMaximum), static_cast<float>(scaledMinimum), maxTicks);
  double step = fit.step;
  double lower = fit.minimum;
  double upper = fit.maximum;
  for (int i = 0; i < factors; ++i) {
    step *= 60;
    lower *= 60;
    upper *= 60;
  }
  return {static_cast<float>(lower), static_cast<float>(upper), static_cast<float>(step)};
}

// The unit matters for time only. An unknown unit gives no fit, which the caller must handle.
std::optional<AxisFit> fitRange(float maximum, float minimum, QuantityCode quantity, char timeUnit,
                                double maxTicks, double clockMaxTicks) {
  if (quantity != QuantityCode::time) return chooseStep(maximum, minimum, maxTicks);
  switch (timeUnit) {
    case 's':
      return chooseStep(maximum, minimum, maxTicks);
    case 'm':
      return chooseScaled(maximum, minimum, maxTicks, 1);
    case 'h':
      return chooseScaled(maximum, minimum, maxTicks, 2);
    case 'a':
      return chooseStep(maximum, minimum, clockMaxTicks);
    default:
      return std::nullopt;
  }
}

}  // namespace

AxisFit chooseStep(float maximum, float minimum, double maxTicks) {
  const double range = std::fabs(static_cast<double>(maximum) - minimum);
  const double r = range / maxTicks;
  const double step =
      r <= 1 && range <= maxTicks ? smallStep(range, r, maxTicks) : largeStep(range, r, maxTicks);
  AxisFit fit;
  fit.step = static_cast<float>(step);
  // The lower limit must be found first, because the upper one is counted from it.
  fit.minimum = lowerLimit(minimum, fit.step);
  fit.maximum = upperLimit(fit.minimum, maximum, fit.step);
  return fit;
}

std::optional<AxisFit> fitXRange(float maximum, float minimum, QuantityCode quantity, char timeUnit,
                                 int plotWidth) {
  // Allows one tick per 50 pixels, or per 75 for unit 'a': a width of 600 gives at most 12 or 8.
  return fitRange(maximum, minimum, quantity, timeUnit, plotWidth / 50.0, plotWidth / 75.0);
}

std::optional<AxisFit> fitYRange(float maximum, float minimum, QuantityCode quantity, char timeUnit,
                                 int plotHeight) {
  const double maxTicks = plotHeight / 40.0;
  return fitRange(maximum, minimum, quantity, timeUnit, maxTicks, maxTicks);
}

std::vector<float> tickValues(const AxisFit& axis) {
  const double count =
      std::nearbyint((static_cast<double>(axis.maximum) - axis.minimum) / axis.step);
  // Written as a negated test so that a NaN count, as from a zero range with a zero step, also
  // returns no ticks.
  if (!(count >= 0 && count < kMaxTicks)) return {};
  std::vector<float> values;
  float v = axis.minimum;
  // Both ends are included: 20 to 100 in steps of 10 is a count of 8 and nine values. Counting in
  // integers keeps rounding in v from losing the last tick.
  for (int i = 0; i <= static_cast<int>(count); ++i) {
    values.push_back(v);
    v += axis.step;
  }
  return values;
}

}  // namespace curve
