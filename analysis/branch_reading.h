#pragma once

#include <optional>
#include <span>

#include "curve/point_block.h"

namespace analysis {

// Readings of an isotherm branch: its points in the order in which the area falls (a
// compression part as recorded, or an expansion taken backwards), joined by straight segments.
// Where Π is not monotonic along the branch (the noise of a real record) a pressure is read at
// its last crossing, the smallest area at which the branch has it.

// The lowest and highest pressure of the branch.
struct PressureSpan {
  double lowest = 0;
  double highest = 0;
};
std::optional<PressureSpan> pressureSpan(std::span<const curve::PointValues> branch);

// The area at pressure p, interpolated linearly on the last segment that reaches p (at a
// segment of constant Π, its smaller area); none when p lies outside the branch's pressures.
std::optional<double> areaAtPressure(std::span<const curve::PointValues> branch, double p);

// The whole point there, every column interpolated on that segment.
std::optional<curve::PointValues> pointAtPressure(std::span<const curve::PointValues> branch,
                                                  double p);

// ∫ A dΠ from low to high (Å²·mN/m) of the area areaAtPressure reads, exact for the
// piecewise-linear branch; the part of [low, high] the branch does not reach adds nothing.
double areaPressureIntegral(std::span<const curve::PointValues> branch, double low, double high);

}  // namespace analysis
