/*
 * Chooses the limits and step of an axis and gives its ticks and their labels. Fitted and fixed
 * axes take their step from the same rule, chooseStep; axisTicks then lists the multiples of that
 * step, and tickLabel writes each with decimals to suit it.
 */
#include "figures/figure_axis.h"

#include <cmath>

#include "figures/modulus_table.h"

namespace figures {

namespace {

constexpr double kNoiseBelowZero = 0.02;
constexpr double kZeroWithin = 0.25;
// Ticks within this share of a step of the limits are on the axis.
constexpr double kTickSlack = 1e-6;

}  // namespace

curve::AxisFit fitAxis(double low, double high, double tickBudget, AxisStart start) {
  if (!(low <= high)) return {0, 1, 0.1f};
  const double span = high - low;
  double from = low;
  // Values from 5 to 45 have a span of 40, and 5 is within a quarter of it, so the axis starts at
  // 0. From 15 to 45 the quarter is 7.5 and the axis starts near 15.
  if (start == AxisStart::fromZero && span > 0 && low >= -kNoiseBelowZero * span &&
      low <= kZeroWithin * span)
    from = 0;
  if (start == AxisStart::fromZero && span == 0 && low > 0) from = 0;
  curve::AxisFit fit =
      curve::chooseStep(static_cast<float>(high), static_cast<float>(from), tickBudget);
  if (!(fit.maximum > fit.minimum)) fit.maximum = fit.minimum + fit.step;
  return fit;
}

curve::AxisFit limitedAxis(double minimum, double maximum, double tickBudget) {
  const curve::AxisFit rule =
      curve::chooseStep(static_cast<float>(maximum), static_cast<float>(minimum), tickBudget);
  return {static_cast<float>(minimum), static_cast<float>(maximum), rule.step};
}

std::vector<double> axisTicks(const curve::AxisFit& axis) {
  const double step = axis.step;
  if (!(step > 0) || !(axis.maximum > axis.minimum)) return {};
  // Without the slack, a quotient such as 2.9999999, left by rounding, would lose the tick at 3.
  const double first = std::ceil(axis.minimum / step - kTickSlack);
  const double last = std::floor(axis.maximum / step + kTickSlack);
  // An axis with too many ticks gets none at all, rather than a huge list.
  if (!(last - first < curve::kMaxTicks)) return {};
  std::vector<double> ticks;
  // Adding 0.0 turns a negative zero, which ceil gives for an axis starting at 0, into a plain
  // one.
  for (double k = first; k <= last; ++k) ticks.push_back(k * step + 0.0);
  return ticks;
}

std::string tickLabel(double value, double step) {
  // A step of 20 needs no decimals, 0.5 needs one and 0.02 two.
  const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  std::string text = fixedText(value, decimals, DecimalMark::point);
  // A text of only zeros, point and hyphen, such as "-0.0", is written again without its sign.
  // This must come before the hyphen is replaced.
  if (text.find_first_not_of("-0.") == std::string::npos)
    text = fixedText(0, decimals, DecimalMark::point);
  // A typeset minus sign rather than the hyphen.
  if (text.starts_with('-')) text.replace(0, 1, "−");
  return text;
}

}  // namespace figures
