#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace analysis {

// The least-squares line y = slope·x + intercept through points, with the covariance of its
// two coefficients scaled by χ²/(N − 2), the residual variance: the standard errors that
// numpy's polyfit(x, y, 1, cov=True) gives.
struct LineUncertainty {
  double slope = 0;
  double intercept = 0;
  double slopeVariance = 0;
  double interceptVariance = 0;
  double covariance = 0;
  // The coefficient of determination, 1 − χ² / Σ(y − ȳ)².
  double r2 = 0;
  std::size_t points = 0;
};

// The fit of the points; none for fewer than three points (no residual variance) or fewer than
// two distinct x.
std::optional<LineUncertainty> lineUncertainty(std::span<const double> x,
                                               std::span<const double> y);

// The standard error of the line's zero −intercept/slope, by the propagation of the covariance:
// var = [var(b) + x0²·var(a) + 2·x0·cov(a, b)] / a² for y = a·x + b.
double zeroStandardError(const LineUncertainty& line);

}  // namespace analysis
