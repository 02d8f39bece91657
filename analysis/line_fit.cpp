/*
 * Turns the finished sums of a least-squares line into the stored numbers of a result entry, for
 * two separate analyses. Both functions work in locals, test them and only then write the entry,
 * so a failed fit can't leave it half updated.
 */
#include "analysis/line_fit.h"

namespace analysis {

namespace {

template <class... Real>
bool allFinite(Real... values) {
  return (std::isfinite(values) && ...);
}

}  // namespace

bool storeAxFit(ResultEntry& entry, const LineSums<double>& sums, float xR, float yR, float xL,
                float yL) {
  if (!sums.hasTwoDistinctX()) return false;
  const double a = sums.slope();
  if (a == 0 || !std::isfinite(a)) return false;
  const double b = sums.intercept(a);
  const double ax = -b / a;
  // Taken from the two end points, not the fitted line: (30, 10) and (20, 30) give -10 / (-20 *
  // 30) = 1/60, so expansion is 60.
  const double compressibility =
      -(static_cast<double>(xR) - xL) / ((static_cast<double>(yR) - yL) * xR);
  const double expansion = 1 / compressibility;
  const double slope = 1 / (compressibility * xR);
  if (!allFinite(ax, compressibility, expansion, slope)) return false;
  entry.point1X = xR;
  entry.point1Y = yR;
  entry.point2X = xL;
  entry.point2Y = yL;
  entry.result1 = static_cast<float>(ax);
  entry.result2 = static_cast<float>(compressibility);
  entry.result3 = static_cast<float>(expansion);
  entry.result4 = static_cast<float>(slope);
  entry.shown = true;
  entry.holdsResult = true;
  return true;
}

bool storeAmFit(ResultEntry& entry, const LineSums<long double>& sums, float xL, float aL, float xH,
                float aH, float subphaseTemperature) {
  if (!sums.hasTwoDistinctX()) return false;
  const long double a = sums.slope();
  const long double b = sums.intercept(a);
  if (b == 0) return false;
  const long double am = 100 * a;
  // At 20 °C the numerator is 1.38 * 293.15 = 404.5, so an intercept of 4.045 makes n about 1.
  const long double n =
      1.38L * (static_cast<long double>(subphaseTemperature) + 273.15L) / (100 * b);
  const long double r = (sums.n * sums.sumXY - sums.sumX * sums.sumY) /
                        (std::sqrt(sums.n * sums.sumXX - sums.sumX * sums.sumX) *
                         std::sqrt(sums.n * sums.sumYY - sums.sumY * sums.sumY));
  // A zero divisor in r shows up here as a NaN, as when every y is 1.
  if (!allFinite(a, b, am, n, r)) return false;
  entry.point1X = xL;
  entry.point1Y = aL;
  entry.point2X = xH;
  entry.point2Y = aH;
  entry.result1 = static_cast<float>(am);
  entry.result2 = static_cast<float>(n);
  entry.result3 = static_cast<float>(r);
  entry.shown = true;
  entry.holdsResult = true;
  return true;
}

}  // namespace analysis
