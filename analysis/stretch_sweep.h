#pragma once

#include <cstddef>
#include <vector>

#include "analysis/line_fit.h"

namespace analysis {

// One stretch of a recorded column: the points up to and including index `last` whose value
// lies in [low, high].
struct StretchQuery {
  float low = 0;
  float high = 0;
  std::size_t last = 0;
};

// The line sums of many stretches in one sweep over the points (xs[i], ys[i]), in the order of
// the queries. A point without a number (NaN x) belongs to no stretch. Each stretch's sums are
// accumulated with their rounding errors carried along and rounded once at the end, so they
// are the sums of the stretch's points rounded once, whatever else the sweep has passed.
// Costs O((points + queries) · log points), where a walk per stretch costs points each.
template <class Real>
std::vector<LineSums<Real>> sumStretches(const std::vector<float>& xs, const std::vector<float>& ys,
                                         const std::vector<StretchQuery>& queries);

}  // namespace analysis
