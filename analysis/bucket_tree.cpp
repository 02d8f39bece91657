#include "analysis/bucket_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "analysis/carried_sum.h"

namespace analysis {

namespace {

// Fenwick trees over buckets of values: the totals of the points inserted so far in the buckets
// below a bound, the largest value in the buckets below a bound and the smallest in those from
// a bound on.
class BucketTree {
 public:
  explicit BucketTree(std::size_t buckets)
      : totals_(buckets + 1),
        largest_(buckets + 1, -std::numeric_limits<float>::infinity()),
        smallest_(buckets + 1, std::numeric_limits<float>::infinity()) {}

  void insert(std::size_t bucket, float x, float y) {
    for (std::size_t i = bucket + 1; i < totals_.size(); i += lowestBit(i)) {
      totals_[i].add(x, y);
      largest_[i] = std::max(largest_[i], x);
    }
    for (std::size_t i = totals_.size() - 1 - bucket; i < totals_.size(); i += lowestBit(i)) {
      smallest_[i] = std::min(smallest_[i], x);
    }
  }

  CarriedTotals below(std::size_t end) const {
    CarriedTotals totals;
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
    for (std::size_t i = totals_.size() - 1 - begin; i > 0; i -= lowestBit(i)) {
      smallest = std::min(smallest, smallest_[i]);
    }
    return smallest;
  }

 private:
  static std::size_t lowestBit(std::size_t i) { return i & (~i + 1); }

  std::vector<CarriedTotals> totals_;
  std::vector<float> largest_;
  std::vector<float> smallest_;
};

}  // namespace

template <class Real>
std::vector<LineSums<Real>> sumInBucketTree(std::span<const float> xs, std::span<const float> ys,
                                            const std::vector<StretchQuery>& queries) {
  // The stretches' ends cut the values into buckets: each end's own value (bucket 2k + 1 for
  // the k-th end) and the open ranges between ends (bucket 2k below the k-th). A stretch is
  // then a run of whole buckets, and the trees need no more buckets than there are ends.
  std::vector<float> ends;
  ends.reserve(2 * queries.size());
  for (const StretchQuery& q : queries) {
    ends.push_back(q.low);
    ends.push_back(q.high);
  }
  std::sort(ends.begin(), ends.end());
  // +0 and −0 are one value, as the walk compares them.
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  const auto endIndex = [&](float value) {
    return static_cast<std::size_t>(std::lower_bound(ends.begin(), ends.end(), value) -
                                    ends.begin());
  };
  const auto bucketOf = [&](float value) {
    const std::size_t k = endIndex(value);
    return k < ends.size() && ends[k] == value ? 2 * k + 1 : 2 * k;
  };

  std::vector<std::size_t> order(queries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return queries[a].last < queries[b].last; });

  BucketTree tree(2 * ends.size() + 1);
  std::vector<LineSums<Real>> sums(queries.size());
  std::size_t inserted = 0;
  for (const std::size_t q : order) {
    const StretchQuery& query = queries[q];
    for (const std::size_t end = std::min(query.last + 1, xs.size()); inserted < end; ++inserted) {
      const float x = xs[inserted];
      if (!std::isnan(x)) tree.insert(bucketOf(x), x, ys[inserted]);
    }
    const std::size_t first = 2 * endIndex(query.low) + 1;
    const std::size_t last = 2 * endIndex(query.high) + 1;
    CarriedTotals stretch = tree.below(last + 1);
    stretch.subtract(tree.below(first));
    if (stretch.count == 0) continue;
    LineSums<Real>& out = sums[q];
    out = stretch.template lineSums<Real>();
    // The stretch holds a point, so the smallest value from its first bucket on and the
    // largest up to its last are its own.
    out.lowestX = tree.smallestFrom(first);
    out.highestX = tree.largestBelow(last + 1);
  }
  return sums;
}

template std::vector<LineSums<double>> sumInBucketTree(std::span<const float>,
                                                       std::span<const float>,
                                                       const std::vector<StretchQuery>&);
template std::vector<LineSums<long double>> sumInBucketTree(std::span<const float>,
                                                            std::span<const float>,
                                                            const std::vector<StretchQuery>&);

}  // namespace analysis
