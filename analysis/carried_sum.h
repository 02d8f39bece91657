#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "analysis/line_fit.h"

namespace analysis {

// A sum that carries the rounding error of every addition along (Knuth's two-sum), and that of
// every addition to the error too, so that the difference of two prefix sums keeps the digits
// that plain doubles would lose to cancellation, even where the difference is many orders below
// the prefixes (the tiny pressures of a gas phase recorded after a compressed film). Infinite
// and NaN terms are counted apart instead of added: a prefix that met one would otherwise spoil
// every difference taken from it, even of stretches that do not hold it.
struct CarriedSum {
  double sum = 0;
  double error = 0;
  double errorOfError = 0;
  std::int32_t nans = 0;
  std::int32_t positiveInfinities = 0;
  std::int32_t negativeInfinities = 0;

  void add(double value) {
    if (std::isfinite(value)) [[likely]] {
      addFinite(value);
    } else {
      countSpecial(value);
    }
  }
  // Adds a value known to be finite.
  void addFinite(double value) {
    const double lost = twoSum(sum, value);
    errorOfError += twoSum(error, lost);
  }
  void countSpecial(double value) {
    if (std::isnan(value)) {
      ++nans;
    } else if (value > 0) {
      ++positiveInfinities;
    } else {
      ++negativeInfinities;
    }
  }
  void add(const CarriedSum& other) {
    addFinite(other.sum);
    addFinite(other.error);
    addFinite(other.errorOfError);
    nans += other.nans;
    positiveInfinities += other.positiveInfinities;
    negativeInfinities += other.negativeInfinities;
  }
  void subtract(const CarriedSum& other) {
    addFinite(-other.sum);
    addFinite(-other.error);
    addFinite(-other.errorOfError);
    nans -= other.nans;
    positiveInfinities -= other.positiveInfinities;
    negativeInfinities -= other.negativeInfinities;
  }
  // The sum rounded once, or what adding the counted terms in any order gives.
  template <class Real>
  Real value() const {
    if (nans != 0 || (positiveInfinities != 0 && negativeInfinities != 0)) {
      return std::numeric_limits<Real>::quiet_NaN();
    }
    if (positiveInfinities != 0) return std::numeric_limits<Real>::infinity();
    if (negativeInfinities != 0) return -std::numeric_limits<Real>::infinity();
    return static_cast<Real>(sum) + (static_cast<Real>(error) + static_cast<Real>(errorOfError));
  }

 private:
  // Adds value to total and returns the rounding error of the addition.
  static double twoSum(double& total, double value) {
    const double sum = total + value;
    const double part = sum - total;
    const double lost = (total - (sum - part)) + (value - part);
    total = sum;
    return lost;
  }
};

// The count and the line sums of a set of points, each carried.
struct CarriedTotals {
  std::int64_t count = 0;
  CarriedSum x, xx, y, yy, xy;

  void add(float pointX, float pointY) {
    // Products of two floats are exact in double.
    const double dx = pointX, dy = pointY;
    ++count;
    // The products of finite floats are finite in double.
    if (std::isfinite(dx) && std::isfinite(dy)) [[likely]] {
      x.addFinite(dx);
      xx.addFinite(dx * dx);
      y.addFinite(dy);
      yy.addFinite(dy * dy);
      xy.addFinite(dx * dy);
      return;
    }
    x.add(dx);
    xx.add(dx * dx);
    y.add(dy);
    yy.add(dy * dy);
    xy.add(dx * dy);
  }
  void add(const CarriedTotals& other) {
    count += other.count;
    x.add(other.x);
    xx.add(other.xx);
    y.add(other.y);
    yy.add(other.yy);
    xy.add(other.xy);
  }
  void subtract(const CarriedTotals& other) {
    count -= other.count;
    x.subtract(other.x);
    xx.subtract(other.xx);
    y.subtract(other.y);
    yy.subtract(other.yy);
    xy.subtract(other.xy);
  }
  // The sums rounded once each; the lowest and highest x are the caller's to set.
  template <class Real>
  LineSums<Real> lineSums() const {
    LineSums<Real> sums;
    sums.n = static_cast<Real>(count);
    sums.sumX = x.value<Real>();
    sums.sumXX = xx.value<Real>();
    sums.sumY = y.value<Real>();
    sums.sumYY = yy.value<Real>();
    sums.sumXY = xy.value<Real>();
    return sums;
  }
};

}  // namespace analysis
