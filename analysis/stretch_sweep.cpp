#include "analysis/stretch_sweep.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace analysis {

namespace {

// A sum that carries the rounding error of every addition along (Neumaier's form), so that the
// difference of two prefix sums keeps the digits that plain doubles would lose to cancellation.
struct CarriedSum {
  double sum = 0;
  double error = 0;

  void add(double value) {
    const double total = sum + value;
    error += std::abs(sum) >= std::abs(value) ? (sum - total) + value : (value - total) + sum;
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

// A Fenwick tree over the ranks of the distinct values: the totals of the points inserted so
// far whose value has a rank below a bound.
class RankTree {
 public:
  explicit RankTree(std::size_t ranks) : nodes_(ranks + 1) {}

  void insert(std::size_t rank, float x, float y) {
    // Products of two floats are exact in double.
    const double dx = x, dy = y;
    for (std::size_t i = rank + 1; i < nodes_.size(); i += i & (~i + 1)) {
      Totals& node = nodes_[i];
      ++node.count;
      node.x.add(dx);
      node.xx.add(dx * dx);
      node.y.add(dy);
      node.yy.add(dy * dy);
      node.xy.add(dx * dy);
    }
  }

  // The totals of the ranks below end.
  Totals below(std::size_t end) const {
    Totals totals;
    for (std::size_t i = end; i > 0; i -= i & (~i + 1)) totals.add(nodes_[i]);
    return totals;
  }

  // The rank of the target-th inserted point (from 1) in rank order.
  std::size_t rankOf(std::uint32_t target) const {
    std::size_t position = 0;
    for (std::size_t step = std::bit_floor(nodes_.size() - 1); step > 0; step >>= 1) {
      if (position + step < nodes_.size() && nodes_[position + step].count < target) {
        position += step;
        target -= nodes_[position].count;
      }
    }
    return position;
  }

 private:
  std::vector<Totals> nodes_;
};

}  // namespace

template <class Real>
std::vector<LineSums<Real>> sumStretches(const std::vector<float>& xs, const std::vector<float>& ys,
                                         const std::vector<StretchQuery>& queries) {
  std::vector<float> values;
  values.reserve(xs.size());
  for (const float x : xs) {
    if (!std::isnan(x)) values.push_back(x);
  }
  std::sort(values.begin(), values.end());
  // +0 and −0 are one value, as the walk compares them.
  values.erase(std::unique(values.begin(), values.end()), values.end());
  const auto rankBelow = [&](float value) {
    return static_cast<std::size_t>(std::lower_bound(values.begin(), values.end(), value) -
                                    values.begin());
  };
  const auto rankAbove = [&](float value) {
    return static_cast<std::size_t>(std::upper_bound(values.begin(), values.end(), value) -
                                    values.begin());
  };

  std::vector<std::size_t> order(queries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return queries[a].last < queries[b].last; });

  RankTree tree(values.size());
  std::vector<LineSums<Real>> sums(queries.size());
  std::size_t inserted = 0;
  for (const std::size_t q : order) {
    const StretchQuery& query = queries[q];
    for (const std::size_t end = std::min(query.last + 1, xs.size()); inserted < end; ++inserted) {
      const float x = xs[inserted];
      if (!std::isnan(x)) tree.insert(rankBelow(x), x, ys[inserted]);
    }
    const Totals low = tree.below(rankBelow(query.low));
    const Totals high = tree.below(rankAbove(query.high));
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
    out.lowestX = values[tree.rankOf(low.count + 1)];
    out.highestX = values[tree.rankOf(high.count)];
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
