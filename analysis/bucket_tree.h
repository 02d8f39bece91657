#pragma once

#include <span>
#include <vector>

#include "analysis/line_fit.h"
#include "analysis/stretch_sweep.h"

namespace analysis {

// The line sums of the stretches in one sweep over the points in recording order, each
// point put into Fenwick trees over buckets of values cut at the stretches' ends; a stretch
// is read off the trees once the sweep has passed its last point.
template <class Real>
std::vector<LineSums<Real>> sumInBucketTree(std::span<const float> xs, std::span<const float> ys,
                                            const std::vector<StretchQuery>& queries);

}  // namespace analysis
