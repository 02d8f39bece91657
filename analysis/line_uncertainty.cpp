/*
 * Fits a line in three passes over the points, for the means, the sums about them and the
 * residuals, then carries the coefficients' covariance into the standard error of the zero
 * crossing.
 */
#include "analysis/line_uncertainty.h"

#include <algorithm>
#include <cmath>

namespace analysis {

std::optional<LineUncertainty> lineUncertainty(std::span<const double> x,
                                               std::span<const double> y) {
  const std::size_t n = x.size();
  // As n is unsigned, this bound also keeps the divisor n - 2 below from being zero or wrapping.
  if (n < 3 || y.size() != n) return std::nullopt;
  // Sums about the means, in extended precision, so that a line far from the origin (areas
  // near 20 Å² spanning a few Å²) loses no digits.
  long double meanX = 0, meanY = 0;
  for (std::size_t i = 0; i < n; ++i) {
    meanX += x[i];
    meanY += y[i];
  }
  meanX /= static_cast<long double>(n);
  meanY /= static_cast<long double>(n);
  long double sxx = 0, sxy = 0, syy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const long double dx = x[i] - meanX;
    const long double dy = y[i] - meanY;
    sxx += dx * dx;
    sxy += dx * dy;
    syy += dy * dy;
  }
  if (sxx == 0) return std::nullopt;
  // For x = 1, 2, 3 and y = 1, 2, 4, sxx = 2 and sxy = 3 give slope 1.5 and intercept 7/3 - 3 =
  // -2/3.
  const long double slope = sxy / sxx;
  const long double intercept = meanY - slope * meanX;
  long double chi2 = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const long double r = y[i] - (slope * x[i] + intercept);
    chi2 += r * r;
  }
  const long double residual = chi2 / static_cast<long double>(n - 2);
  LineUncertainty line;
  line.slope = static_cast<double>(slope);
  line.intercept = static_cast<double>(intercept);
  line.slopeVariance = static_cast<double>(residual / sxx);
  line.interceptVariance =
      static_cast<double>(residual * (1 / static_cast<long double>(n) + meanX * meanX / sxx));
  line.covariance = static_cast<double>(-meanX * residual / sxx);
  // Equal y values leave no spread to divide by and count as a perfect fit.
  line.r2 = syy > 0 ? static_cast<double>(1 - chi2 / syy) : 1.0;
  line.points = n;
  return line;
}

double zeroStandardError(const LineUncertainty& line) {
  const double x0 = -line.intercept / line.slope;
  const double variance =
      (line.interceptVariance + x0 * x0 * line.slopeVariance + 2 * x0 * line.covariance) /
      (line.slope * line.slope);
  // Rounding can leave a variance near zero slightly negative, and its square root would be NaN.
  return std::sqrt(std::max(variance, 0.0));
}

}  // namespace analysis
