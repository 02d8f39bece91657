#pragma once

#include <cmath>

#include "analysis/result_entry.h"

namespace analysis {

// Running sums of a least-squares line through points (x, y), in the precision given.
template <class Real>
struct LineSums {
  Real n = 0;
  Real sumX = 0;
  Real sumXX = 0;
  Real sumY = 0;
  Real sumYY = 0;
  Real sumXY = 0;
  float lowestX = 0;
  float highestX = 0;

  void add(float x, float y) {
    if (n == 0 || x < lowestX) lowestX = x;
    if (n == 0 || x > highestX) highestX = x;
    n += 1;
    sumX += x;
    sumXX += static_cast<Real>(x) * x;
    sumY += y;
    sumYY += static_cast<Real>(y) * y;
    sumXY += static_cast<Real>(x) * y;
  }
  bool hasTwoDistinctX() const { return n >= 2 && lowestX != highestX; }
  Real slope() const { return (sumY * sumX - n * sumXY) / (sumX * sumX - n * sumXX); }
  Real intercept(Real slope) const { return (sumY - slope * sumX) / n; }
};

// Stores a Calc Ax result in the entry: the picked points (xR, yR) right and (xL, yL) left,
// Ax from the fitted line, the compressibility, expansion modulus and dΠ/dA from the secant
// through the two points. Returns false, and leaves the entry as it was, when the values
// cannot be formed (fewer than two distinct x, a zero slope, coinciding points).
bool storeAxFit(ResultEntry& entry, const LineSums<double>& sums, float xR, float yR, float xL,
                float yL);

// Stores a Calc Am result: point 1 at the lower Π xL with its area aL, point 2 at the upper Π
// xH with its area aH, Am, n (at the subphase temperature in °C) and r from the fit of
// Π·A·0.01 against Π. Returns false, and leaves the entry as it was, when the values cannot be
// formed (fewer than two distinct Π, a zero intercept, no spread in either variable).
bool storeAmFit(ResultEntry& entry, const LineSums<long double>& sums, float xL, float aL, float xH,
                float aH, float subphaseTemperature);

}  // namespace analysis
