#include "analysis/bucket_tree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "analysis/carried_sum.h"
#include "analysis/fixed_point_sums.h"

namespace analysis {

namespace {

constexpr std::uint32_t kNoBucket = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

// Fenwick trees over buckets of values: the totals of the points inserted so far in the buckets
// below a bound, and the largest value in the buckets below a bound or the smallest in those from
// a bound on — a stretch's other end is its closing value, which it holds.
template <class Totals>
class BucketTree {
 public:
  BucketTree(std::size_t buckets, ClosingEnd closing)
      : totals_(buckets + 1),
        largest_(closing == ClosingEnd::low ? buckets + 1 : 0,
                 -std::numeric_limits<float>::infinity()),
        smallest_(closing == ClosingEnd::high ? buckets + 1 : 0,
                  std::numeric_limits<float>::infinity()) {}

  template <class Term>
  void insert(std::size_t bucket, float x, const Term& term) {
    for (std::size_t i = bucket + 1; i < totals_.size(); i += lowestBit(i)) totals_[i].add(term);
    for (std::size_t i = bucket + 1; i < largest_.size(); i += lowestBit(i)) {
      largest_[i] = std::max(largest_[i], x);
    }
    if (smallest_.empty()) return;
    for (std::size_t i = smallest_.size() - bucket - 1; i < smallest_.size(); i += lowestBit(i)) {
      smallest_[i] = std::min(smallest_[i], x);
    }
  }

  Totals below(std::size_t end) const {
    Totals totals;
    for (std::size_t i = end; i > 0; i -= lowestBit(i)) totals.add(totals_[i]);
    return totals;
  }
  float largestBelow(std::size_t end) const {
    float largest = -std::numeric_limits<float>::infinity();
    for (std::size_t i = end; i > 0; i -= lowestBit(i)) largest = std::max(largest, largest_[i]);
    return largest;
  }
  float smallestFrom(std::size_t begin) const {
    float smallest = std::numeric_limits<float>::infinity();
    for (std::size_t i = smallest_.size() - 1 - begin; i > 0; i -= lowestBit(i)) {
      smallest = std::min(smallest, smallest_[i]);
    }
    return smallest;
  }

 private:
  static std::size_t lowestBit(std::size_t i) { return i & (~i + 1); }

  std::vector<Totals> totals_;
  std::vector<float> largest_;
  std::vector<float> smallest_;
};

// The number of sorted values below value: a bisection without branches on the values.
std::size_t countBelow(const std::vector<float>& sorted, float value) {
  if (sorted.empty()) return 0;
  const float* base = sorted.data();
  for (std::size_t n = sorted.size(); n > 1;) {
    const std::size_t half = n / 2;
    base = base[half] < value ? base + half : base;
    n -= half;
  }
  return static_cast<std::size_t>(base - sorted.data()) + (*base < value ? 1 : 0);
}

// One stretch as runs of whole buckets, [first, last], read once the sweep passes `closedAt`.
struct BucketQuery {
  std::size_t first = 0;
  std::size_t last = 0;
  std::size_t closedAt = 0;
  std::size_t stretch = 0;
};

// The sweep: each point is inserted as term(i), a query answered once its closing point is in,
// and finish(stretch, totals, lowest, highest) given its totals.
template <class Totals, class Term, class Finish>
void sweep(const std::vector<std::uint32_t>& bucketOf, std::span<const float> xs,
           std::size_t buckets, const std::vector<Stretch>& stretches, ClosingEnd closing,
           const std::vector<BucketQuery>& queries, Term term, Finish finish) {
  BucketTree<Totals> tree(buckets, closing);
  std::size_t inserted = 0;
  for (const BucketQuery& query : queries) {
    for (; inserted <= query.closedAt; ++inserted) {
      if (bucketOf[inserted] != kNoBucket)
        tree.insert(bucketOf[inserted], xs[inserted], term(inserted));
    }
    Totals stretch = tree.below(query.last + 1);
    stretch.subtract(tree.below(query.first));
    // The stretch holds its closing point, so its value is the stretch's lowest or highest, and
    // the largest value up to its last bucket or the smallest from its first is its own.
    const Stretch& s = stretches[query.stretch];
    if (closing == ClosingEnd::low) {
      finish(query.stretch, stretch, s.low, tree.largestBelow(query.last + 1));
    } else {
      finish(query.stretch, stretch, tree.smallestFrom(query.first), s.high);
    }
  }
}

// A point as the carried tree's nodes add it (the fixed tree's add a point's own totals, its
// products formed once).
struct PointTerm {
  float x, y;
};
struct CarriedTree : CarriedTotals {
  using CarriedTotals::add;
  void add(const PointTerm& point) { CarriedTotals::add(point.x, point.y); }
};

}  // namespace

template <class Real>
std::vector<std::optional<LineSums<Real>>> sumInBucketTree(std::span<const float> xs,
                                                           std::span<const float> ys,
                                                           const std::vector<Stretch>& stretches,
                                                           ClosingEnd closing) {
  // The stretches' ends cut the values into buckets: each end's own value (bucket 2k + 1 for
  // the k-th end) and the open ranges between ends (bucket 2k below the k-th). A stretch is
  // then a run of whole buckets, and the trees need no more buckets than there are ends.
  std::vector<float> ends;
  ends.reserve(2 * stretches.size());
  for (const Stretch& s : stretches) {
    ends.push_back(s.low);
    ends.push_back(s.high);
  }
  std::sort(ends.begin(), ends.end());
  // +0 and −0 are one value, as the walk compares them.
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());

  // Each point's bucket, and the first point at each end.
  std::vector<std::uint32_t> bucketOf(xs.size(), kNoBucket);
  std::vector<std::size_t> firstAt(ends.size(), kNowhere);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    if (std::isnan(xs[i])) continue;
    const std::size_t k = countBelow(ends, xs[i]);
    const bool atEnd = k < ends.size() && ends[k] == xs[i];
    bucketOf[i] = static_cast<std::uint32_t>(atEnd ? 2 * k + 1 : 2 * k);
    if (atEnd && firstAt[k] == kNowhere) firstAt[k] = i;
  }

  std::vector<BucketQuery> queries;
  for (std::size_t s = 0; s < stretches.size(); ++s) {
    const Stretch& stretch = stretches[s];
    const std::size_t closedAt =
        firstAt[countBelow(ends, closing == ClosingEnd::low ? stretch.low : stretch.high)];
    if (closedAt == kNowhere) continue;
    queries.push_back({2 * countBelow(ends, stretch.low) + 1,
                       2 * countBelow(ends, stretch.high) + 1, closedAt, s});
  }
  std::stable_sort(queries.begin(), queries.end(), [](const BucketQuery& a, const BucketQuery& b) {
    return a.closedAt < b.closedAt;
  });

  std::vector<std::optional<LineSums<Real>>> sums(stretches.size());
  const std::size_t buckets = 2 * ends.size() + 1;
  const auto store = [&](std::size_t s, LineSums<Real> out, float lowest, float highest) {
    out.lowestX = lowest;
    out.highestX = highest;
    sums[s] = out;
  };
  if (const std::optional<FixedScales> scales = FixedScales::of(xs, ys)) {
    sweep<FixedTotals>(
        bucketOf, xs, buckets, stretches, closing, queries,
        [&](std::size_t i) {
          FixedTotals point;
          point.add(scales->integerX(xs[i]), scales->integerY(ys[i]));
          return point;
        },
        [&](std::size_t s, const FixedTotals& totals, float lowest, float highest) {
          store(s, totals.template lineSums<Real>(*scales), lowest, highest);
        });
  } else {
    sweep<CarriedTree>(
        bucketOf, xs, buckets, stretches, closing, queries,
        [&](std::size_t i) {
          return PointTerm{xs[i], ys[i]};
        },
        [&](std::size_t s, const CarriedTree& totals, float lowest, float highest) {
          store(s, totals.template lineSums<Real>(), lowest, highest);
        });
  }
  return sums;
}

template std::vector<std::optional<LineSums<double>>> sumInBucketTree(std::span<const float>,
                                                                      std::span<const float>,
                                                                      const std::vector<Stretch>&,
                                                                      ClosingEnd);
template std::vector<std::optional<LineSums<long double>>> sumInBucketTree(
    std::span<const float>, std::span<const float>, const std::vector<Stretch>&, ClosingEnd);

}  // namespace analysis
