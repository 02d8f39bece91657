#pragma once

#include <span>
#include <vector>

namespace figures {

// The value and slope of a smooth curve through y(x) at one point.
struct FittedPoint {
  double value = 0;
  double slope = 0;
};

// The Savitzky–Golay filter of order 2 for points that need not be evenly spaced: at every
// point the least-squares parabola through the window points centred on it, its value and
// its slope there. Near the ends the window is shifted to lie within the points. window is
// odd and at least 3; with fewer points than window every point uses all of them, and with
// fewer than three the result is that of centralDifferences. For
// evenly spaced points this is the classic filter; a curve of degree at most 2 comes back
// unchanged, with its exact slope.
std::vector<FittedPoint> quadraticFit(std::span<const double> x, std::span<const double> y,
                                      int window);

// The highest order polynomialFit takes.
inline constexpr int kHighestOrder = 4;

// The same filter with a polynomial of order 2 to kHighestOrder: a window narrower than
// order + 1 points is widened to that; with fewer points than that the order-2 filter (or
// centralDifferences) stands in. A curve of degree at most order comes back unchanged.
std::vector<FittedPoint> polynomialFit(std::span<const double> x, std::span<const double> y,
                                       int window, int order);

// Central differences: the slope at an inner point from its two neighbours, at the ends
// from the one neighbour. The values are the y themselves. x must not repeat neighbours.
std::vector<FittedPoint> centralDifferences(std::span<const double> x, std::span<const double> y);

}  // namespace figures
