#include "analysis/stretch_sweep.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace analysis {

namespace {

// A sum that carries the rounding error of every addition along (Knuth's two-sum), so that the
// difference of two prefix sums keeps the digits that plain doubles would lose to cancellation.
struct CarriedSum {
  double sum = 0;
  double error = 0;

  void add(double value) {
    const double total = sum + value;
    const double part = total - sum;
    error += (sum - (total - part)) + (value - part);
    sum = total;
  }
  void add(const CarriedSum& other) {
    add(other.sum);
    add(other.error);
  }
  void subtract(const CarriedSum& other) {
    add(-other.sum);
    add(-other.error);
  }
  template <class Real>
  Real value() const {
    return static_cast<Real>(sum) + static_cast<Real>(error);
  }
};

struct Totals {
  std::uint32_t count = 0;
  CarriedSum x, xx, y, yy, xy;

  void add(const Totals& other) {
    count += other.count;
    x.add(other.x);
    xx.add(other.xx);
    y.add(other.y);
    yy.add(other.yy);
    xy.add(other.xy);
  }
};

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
    // Products of two floats are exact in double.
    const double dx = x, dy = y;
    for (std::size_t i = bucket + 1; i < totals_.size(); i += lowestBit(i)) {
      Totals& node = totals_[i];
      ++node.count;
      node.x.add(dx);
      node.xx.add(dx * dx);
      node.y.add(dy);
      node.yy.add(dy * dy);
      node.xy.add(dx * dy);
      largest_[i] = std::max(largest_[i], x);
    }
    for (std::size_t i = totals_.size() - 1 - bucket; i < totals_.size(); i += lowestBit(i)) {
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
    for (std::size_t i = totals_.size() - 1 - begin; i > 0; i -= lowestBit(i)) {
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

}  // namespace

template <class Real>
std::vector<LineSums<Real>> sumStretches(const std::vector<float>& xs, const std::vector<float>& ys,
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
    const Totals low = tree.below(first);
    const Totals high = tree.below(last + 1);
    if (high.count == low.count) continue;
    const auto difference = [](const CarriedSum& a, const CarriedSum& b) {
      CarriedSum d = a;
      d.subtract(b);
      return d.template value<Real>();
    };
    LineSums<Real>& out = sums[q];
    out.n = static_cast<Real>(high.count - low.count);
    out.sumX = difference(high.x, low.x);
    out.sumXX = difference(high.xx, low.xx);
    out.sumY = difference(high.y, low.y);
    out.sumYY = difference(high.yy, low.yy);
    out.sumXY = difference(high.xy, low.xy);
    // The stretch holds a point, so the smallest value from its first bucket on and the
    // largest up to its last are its own.
    out.lowestX = tree.smallestFrom(first);
    out.highestX = tree.largestBelow(last + 1);
  }
  return sums;
}

template std::vector<LineSums<double>> sumStretches(const std::vector<float>&,
                                                    const std::vector<float>&,
                                                    const std::vector<StretchQuery>&);
template std::vector<LineSums<long double>> sumStretches(const std::vector<float>&,
                                                         const std::vector<float>&,
                                                         const std::vector<StretchQuery>&);

}  // namespace analysis
