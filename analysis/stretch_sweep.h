#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "analysis/line_fit.h"

namespace analysis {

// A stretch of a recorded column: the points with a value in [low, high] from the first point
// on, up to the first point whose value is the stretch's closing end (low for Calc Ax, where A
// falls, high for Calc Am, where Π rises). A stretch whose closing value no point has is never
// closed.
struct Stretch {
  float low = 0;
  float high = 0;
};
enum class ClosingEnd { low, high };

// The line sums of many stretches of the points (xs[i], ys[i]), in the order of the stretches;
// nothing for a stretch that is never closed. A point without a number (NaN x) belongs to no
// stretch. Each stretch's sums are accumulated with their rounding errors carried along and
// rounded once at the end, so they are the sums of the stretch's points rounded once, whatever
// else the sweep has passed. A column that rises and falls only a few times is summed from
// prefix sums found by bisection; any other in one sweep through a tree over the values, at
// O((points + stretches) · log stretches). A walk per stretch costs the points each.
template <class Real>
std::vector<std::optional<LineSums<Real>>> sumStretches(std::span<const float> xs,
                                                        std::span<const float> ys,
                                                        const std::vector<Stretch>& stretches,
                                                        ClosingEnd closing);

}  // namespace analysis
