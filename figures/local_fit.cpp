/*
 * Estimates a value and slope at each point of data that may be unevenly spaced. quadraticFit sums
 * the normal equations of a least-squares parabola over a window around each point and has solve3
 * solve them, leaving inputs of fewer than three points to centralDifferences. x and y must be
 * equally long.
 */
#include "figures/local_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace figures {

namespace {

// Solves the 3 × 3 system m · c = r by Gaussian elimination with partial pivoting; false when
// the points do not fix a parabola (fewer than three distinct x).
bool solve3(std::array<std::array<double, 3>, 3> m, std::array<double, 3> r,
            std::array<double, 3>& c) {
  for (int col = 0; col < 3; ++col) {
    // Moving the largest remaining entry up limits rounding errors and avoids dividing by zero
    // while the column has any other entry.
    int pivot = col;
    for (int row = col + 1; row < 3; ++row)
      if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) pivot = row;
    if (m[pivot][col] == 0) return false;
    std::swap(m[col], m[pivot]);
    std::swap(r[col], r[pivot]);
    for (int row = col + 1; row < 3; ++row) {
      const double f = m[row][col] / m[col][col];
      for (int k = col; k < 3; ++k) m[row][k] -= f * m[col][k];
      r[row] -= f * r[col];
    }
  }
  // Back substitution runs upwards, because each row needs the coefficients found below it.
  for (int row = 2; row >= 0; --row) {
    double s = r[row];
    for (int k = row + 1; k < 3; ++k) s -= m[row][k] * c[k];
    c[row] = s / m[row][row];
  }
  return true;
}

}  // namespace

std::vector<FittedPoint> quadraticFit(std::span<const double> x, std::span<const double> y,
                                      int window) {
  const std::size_t n = x.size();
  std::vector<FittedPoint> fitted(n);
  if (n < 3) return centralDifferences(x, y);
  const std::size_t width = std::min<std::size_t>(static_cast<std::size_t>(window), n);
  const std::size_t half = width / 2;
  for (std::size_t i = 0; i < n; ++i) {
    // With 10 points and a width of 5, i = 1 starts at 0, i = 5 at 3, and i = 9 at min(7, 5) = 5,
    // so the last window covers 5 to 9.
    const std::size_t first = std::min(i > half ? i - half : 0, n - width);
    // Powers of x − x(i) scaled by the window's extent keep the sums well conditioned.
    const double scale =
        std::max(std::fabs(x[first] - x[i]), std::fabs(x[first + width - 1] - x[i]));
    std::array<std::array<double, 3>, 3> m{};
    std::array<double, 3> r{};
    for (std::size_t k = first; k < first + width; ++k) {
      const double u = (x[k] - x[i]) / scale;
      const std::array<double, 3> p = {1, u, u * u};
      for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) m[a][b] += p[a] * p[b];
        r[a] += p[a] * y[k];
      }
    }
    std::array<double, 3> c{};
    // A zero scale has made the sums NaN, so it is tested before solving.
    if (scale == 0 || !solve3(m, r, c)) {
      fitted[i] = {y[i], 0};
      continue;
    }
    // At x(i) u is 0, which leaves c[0] as the value. The slope c[1] is per unit of u, and one
    // unit of u is scale units of x.
    fitted[i] = {c[0], c[1] / scale};
  }
  return fitted;
}

std::vector<FittedPoint> centralDifferences(std::span<const double> x, std::span<const double> y) {
  const std::size_t n = x.size();
  std::vector<FittedPoint> fitted(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t before = i > 0 ? i - 1 : i;
    const std::size_t after = i + 1 < n ? i + 1 : i;
    const double dx = x[after] - x[before];
    fitted[i] = {y[i], dx != 0 ? (y[after] - y[before]) / dx : 0};
  }
  return fitted;
}

}  // namespace figures
