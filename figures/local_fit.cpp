/*
 * Fits a polynomial by least squares to a window of neighbours around every point and reads the
 * value and slope there off its coefficients. polynomialFit sums up the normal equations and solve
 * finds the coefficients; centralDifferences takes over below three points. No state is kept
 * between points or calls.
 */
#include "figures/local_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace figures {

namespace {

constexpr std::size_t kMostTerms = kHighestOrder + 1;
using Matrix = std::array<std::array<double, kMostTerms>, kMostTerms>;
using Vector = std::array<double, kMostTerms>;

// Solves the first terms × terms equations of m · c = r by Gaussian elimination with partial
// pivoting; false when the points do not fix the polynomial (too few distinct x).
bool solve(Matrix m, Vector r, std::size_t terms, Vector& c) {
  for (std::size_t col = 0; col < terms; ++col) {
    std::size_t pivot = col;
    for (std::size_t row = col + 1; row < terms; ++row)
      if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) pivot = row;
    // The pivot is the largest entry left in the column, so a zero here means that no row can fix
    // this coefficient.
    if (m[pivot][col] == 0) return false;
    std::swap(m[col], m[pivot]);
    std::swap(r[col], r[pivot]);
    for (std::size_t row = col + 1; row < terms; ++row) {
      const double f = m[row][col] / m[col][col];
      for (std::size_t k = col; k < terms; ++k) m[row][k] -= f * m[col][k];
      r[row] -= f * r[col];
    }
  }
  for (std::size_t row = terms; row-- > 0;) {
    double s = r[row];
    for (std::size_t k = row + 1; k < terms; ++k) s -= m[row][k] * c[k];
    c[row] = s / m[row][row];
  }
  return true;
}

}  // namespace

std::vector<FittedPoint> quadraticFit(std::span<const double> x, std::span<const double> y,
                                      int window) {
  return polynomialFit(x, y, window, 2);
}

std::vector<FittedPoint> polynomialFit(std::span<const double> x, std::span<const double> y,
                                       int window, int order) {
  const std::size_t n = x.size();
  const auto terms = static_cast<std::size_t>(std::clamp(order, 2, kHighestOrder)) + 1;
  std::vector<FittedPoint> fitted(n);
  // The recursion is at most one level deep, since order 2 needs three points and n is at least 3
  // there.
  if (n < terms) return n < 3 ? centralDifferences(x, y) : polynomialFit(x, y, window, 2);
  const std::size_t width = std::min(std::max(static_cast<std::size_t>(window), terms), n);
  const std::size_t half = width / 2;
  for (std::size_t i = 0; i < n; ++i) {
    // The window slides inward at the ends: with 10 points and a width of 5, i = 0 takes points 0
    // to 4, i = 5 takes 3 to 7 and i = 9 takes 5 to 9. width is at most n, so the unsigned n -
    // width cannot wrap.
    const std::size_t first = std::min(i > half ? i - half : 0, n - width);
    // Powers of x − x(i) scaled by the window's extent keep the sums well conditioned.
    const double scale =
        std::max(std::fabs(x[first] - x[i]), std::fabs(x[first + width - 1] - x[i]));
    Matrix m{};
    Vector r{};
    for (std::size_t k = first; k < first + width; ++k) {
      const double u = (x[k] - x[i]) / scale;
      Vector p{};
      p[0] = 1;
      for (std::size_t a = 1; a < terms; ++a) p[a] = p[a - 1] * u;
      for (std::size_t a = 0; a < terms; ++a) {
        for (std::size_t b = 0; b < terms; ++b) m[a][b] += p[a] * p[b];
        r[a] += p[a] * y[k];
      }
    }
    Vector c{};
    // With a scale of 0 the sums above were divided by zero, so it is tested before solve is
    // called. The point then keeps its own y and gets slope 0.
    if (scale == 0 || !solve(m, r, terms, c)) {
      fitted[i] = {y[i], 0};
      continue;
    }
    // The point itself lies at u = 0, where the polynomial equals c[0]; c[1] is a slope per unit
    // of u, and dividing by scale makes it one per unit of x.
    fitted[i] = {c[0], c[1] / scale};
  }
  return fitted;
}

std::vector<FittedPoint> centralDifferences(std::span<const double> x, std::span<const double> y) {
  const std::size_t n = x.size();
  std::vector<FittedPoint> fitted(n);
  for (std::size_t i = 0; i < n; ++i) {
    // A lone point is its own neighbour on both sides, which makes dx 0 and the slope 0.
    const std::size_t before = i > 0 ? i - 1 : i;
    const std::size_t after = i + 1 < n ? i + 1 : i;
    const double dx = x[after] - x[before];
    fitted[i] = {y[i], dx != 0 ? (y[after] - y[before]) / dx : 0};
  }
  return fitted;
}

}  // namespace figures
