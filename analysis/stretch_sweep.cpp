#include "analysis/stretch_sweep.h"

#include <algorithm>
#include <limits>

#include "analysis/bucket_tree.h"
#include "analysis/monotone_runs.h"

namespace analysis {

namespace {

constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

// The index of the first point whose value equals each of the sorted, distinct values wanted
// (+0 and −0 alike), or kNowhere: one pass, stopped once all are found.
std::vector<std::size_t> firstIndices(std::span<const float> xs, std::span<const float> wanted) {
  std::vector<std::size_t> first(wanted.size(), kNowhere);
  std::size_t missing = wanted.size();
  for (std::size_t i = 0; i < xs.size() && missing > 0; ++i) {
    const auto found = std::lower_bound(wanted.begin(), wanted.end(), xs[i]);
    if (found == wanted.end() || *found != xs[i]) continue;
    std::size_t& slot = first[static_cast<std::size_t>(found - wanted.begin())];
    if (slot == kNowhere) {
      slot = i;
      --missing;
    }
  }
  return first;
}

// Packed sweep events need point indices and share numbers below 2^32.
constexpr std::size_t kMostPointsForRuns = std::size_t{1} << 28;

}  // namespace

template <class Real>
std::vector<std::optional<LineSums<Real>>> sumStretches(std::span<const float> xs,
                                                        std::span<const float> ys,
                                                        const std::vector<Stretch>& stretches,
                                                        ClosingEnd closing) {
  const auto closingValue = [&](const Stretch& s) {
    return closing == ClosingEnd::low ? s.low : s.high;
  };
  // Bisecting each run costs about what the tree costs per point once the runs number a few
  // per stretch on every point.
  const std::size_t mostRuns =
      std::max<std::size_t>(8, 4 * xs.size() / std::max<std::size_t>(1, stretches.size()));
  std::optional<MonotoneRuns> runs;
  if (xs.size() < kMostPointsForRuns) runs = MonotoneRuns::of(xs, mostRuns);

  if (runs) return runs->template sum<Real>(ys, stretches, closing);

  std::vector<std::size_t> lasts(stretches.size(), kNowhere);
  {
    std::vector<float> wanted;
    for (const Stretch& s : stretches) wanted.push_back(closingValue(s));
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    const std::vector<std::size_t> first = firstIndices(xs, wanted);
    for (std::size_t k = 0; k < stretches.size(); ++k) {
      lasts[k] = first[static_cast<std::size_t>(
          std::lower_bound(wanted.begin(), wanted.end(), closingValue(stretches[k])) -
          wanted.begin())];
    }
  }

  std::vector<StretchQuery> queries;
  for (std::size_t k = 0; k < stretches.size(); ++k) {
    if (lasts[k] != kNowhere) queries.push_back({stretches[k].low, stretches[k].high, lasts[k]});
  }
  const std::vector<LineSums<Real>> swept = sumInBucketTree<Real>(xs, ys, queries);
  std::vector<std::optional<LineSums<Real>>> sums(stretches.size());
  for (std::size_t k = 0, q = 0; k < stretches.size(); ++k) {
    if (lasts[k] != kNowhere) sums[k] = swept[q++];
  }
  return sums;
}

template std::vector<std::optional<LineSums<double>>> sumStretches(std::span<const float>,
                                                                   std::span<const float>,
                                                                   const std::vector<Stretch>&,
                                                                   ClosingEnd);
template std::vector<std::optional<LineSums<long double>>> sumStretches(std::span<const float>,
                                                                        std::span<const float>,
                                                                        const std::vector<Stretch>&,
                                                                        ClosingEnd);

}  // namespace analysis
