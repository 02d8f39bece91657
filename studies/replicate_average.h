#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "curve/point_block.h"
#include "studies/result_table.h"

namespace studies {

// The table's column titles.
inline constexpr std::array<std::string_view, 5> kAverageColumns{"pi", "A_mean", "A_sd", "A_sem",
                                                                 "n"};

// Replicate isotherms pooled on a pressure grid: at every multiple of the step that at least two
// of them reach, each replicate's area read on its compression part (the last crossing, as
// analysis/branch_reading reads it) and their mean, sample standard deviation (n − 1) and
// standard error of the mean. Columns pi, A_mean, A_sd, A_sem, n.
struct ReplicateAverage {
  ResultTable table;
  // The mean curve as a record's points, in the order of rising pressure: A the mean, Π the
  // grid pressure, t, S and T those of the first replicate that reaches it, at that pressure.
  std::vector<curve::PointValues> meanCurve;
};

// The average of the records' points (each in recording order) on the grid of step mN/m (more
// than 0). Returns the problem when nothing can be computed: fewer than two records, a record
// without a compression part, no pressure two of them reach.
std::optional<std::string> averageReplicates(
    std::span<const std::vector<curve::PointValues>> records, double step,
    ReplicateAverage& average);

}  // namespace studies
