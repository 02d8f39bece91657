/*
 * Computes the line sums of many stretches by whichever of two methods suits the column. The
 * column is first offered to MonotoneRuns, which gives nothing when it has too many runs; the
 * bucket tree then does the work from the same arguments.
 */
#include "analysis/stretch_sweep.h"

#include <algorithm>

#include "analysis/bucket_tree.h"
#include "analysis/monotone_runs.h"

namespace analysis {

namespace {

// The runs' sweep keeps point indices in 32 bits.
constexpr std::size_t kMostPointsForRuns = std::size_t{1} << 28;

}  // namespace

// With 10000 points and 40 stretches the limit is 1000 runs; with 1000 points and 10000 stretches
// the quotient is 0 and the limit stays at 8. The inner max keeps an empty stretch list from
// dividing by zero.
template <class Real>
std::vector<std::optional<LineSums<Real>>> sumStretches(std::span<const float> xs,
                                                        std::span<const float> ys,
                                                        const std::vector<Stretch>& stretches,
                                                        ClosingEnd closing) {
  // Bisecting each run costs about what the tree costs per point once the runs number a few
  // per stretch on every point.
  const std::size_t mostRuns =
      std::max<std::size_t>(8, 4 * xs.size() / std::max<std::size_t>(1, stretches.size()));
  std::optional<MonotoneRuns> runs;
  if (xs.size() < kMostPointsForRuns) runs = MonotoneRuns::of(xs, mostRuns);

  if (runs) return runs->template sum<Real>(ys, stretches, closing);
  return sumInBucketTree<Real>(xs, ys, stretches, closing);
}

// The template's body stands in this file, so other files can link only to the types instantiated
// here; a further Real needs its own line.
template std::vector<std::optional<LineSums<double>>> sumStretches(std::span<const float>,
                                                                   std::span<const float>,
                                                                   const std::vector<Stretch>&,
                                                                   ClosingEnd);
template std::vector<std::optional<LineSums<long double>>> sumStretches(std::span<const float>,
                                                                        std::span<const float>,
                                                                        const std::vector<Stretch>&,
                                                                        ClosingEnd);

}  // namespace analysis
