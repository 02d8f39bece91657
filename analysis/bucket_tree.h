#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/line_fit.h"
#include "analysis/stretch_sweep.h"

namespace analysis {

// The line sums of the stretches in one sweep over the points in recording order, each
// point put into Fenwick trees over buckets of values cut at the stretches' ends; a stretch
// is read off the trees once the sweep has passed its closing point. Nothing for a stretch
// that is never closed.
template <class Real>
std::vector<std::optional<LineSums<Real>>> sumInBucketTree(std::span<const float> xs,
                                                           std::span<const float> ys,
                                                           const std::vector<Stretch>& stretches,
                                                           ClosingEnd closing);

}  // namespace analysis
