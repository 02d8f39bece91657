#include "analysis/recompute.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "analysis/line_fit.h"
#include "analysis/stretch_sweep.h"

namespace analysis {

namespace {

// A stretch of one column: the points with a value in [low, high] from the first point on, up
// to the first point whose value is the stretch's closing end (low for Calc Ax, where A falls,
// high for Calc Am, where Π rises). A stretch whose closing value no point has is never closed.
struct Stretch {
  float low = 0;
  float high = 0;
};
enum class ClosingEnd { low, high };

using StretchKey = std::pair<std::uint32_t, std::uint32_t>;
StretchKey keyOf(const Stretch& stretch) {
  return {std::bit_cast<std::uint32_t>(stretch.low), std::bit_cast<std::uint32_t>(stretch.high)};
}

// Up to this many stretches, each is summed by a walk of its own, in recording order as the
// screen's pick sums it; beyond, one sweep sums them all (a damaged count can give thousands).
constexpr std::size_t kWalkedStretches = 16;

constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

// The index of the first point whose value equals each of the sorted, distinct values wanted
// (+0 and −0 alike), or kNowhere: one walk, stopped once all are found.
std::vector<std::size_t> firstIndices(curve::Curve& curve,
                                      const curve::Column curve::PointBlock::*column,
                                      const std::vector<float>& wanted) {
  std::vector<std::size_t> first(wanted.size(), kNowhere);
  std::size_t missing = wanted.size();
  std::size_t index = 0;
  if (missing == 0) return first;
  curve::walkPoints(curve, [&](const curve::PointBlock& block, int i) {
    const float value = (block.*column)[static_cast<std::size_t>(i)];
    const auto found = std::lower_bound(wanted.begin(), wanted.end(), value);
    if (found != wanted.end() && *found == value) {
      std::size_t& slot = first[static_cast<std::size_t>(found - wanted.begin())];
      if (slot == kNowhere) {
        slot = index;
        --missing;
      }
    }
    ++index;
    return missing == 0;
  });
  return first;
}

// The line sums of every closed stretch, keyed by its ends; y(block, i) gives a point's
// second coordinate.
template <class Real, class YOf>
std::map<StretchKey, LineSums<Real>> sumClosedStretches(
    curve::Curve& curve, const curve::Column curve::PointBlock::*column,
    const std::vector<Stretch>& stretches, ClosingEnd closing, YOf y) {
  const auto closingValue = [&](const Stretch& s) {
    return closing == ClosingEnd::low ? s.low : s.high;
  };
  std::map<StretchKey, LineSums<Real>> sums;
  std::vector<Stretch> distinct;
  for (const Stretch& s : stretches) {
    if (sums.try_emplace(keyOf(s)).second) distinct.push_back(s);
  }

  if (distinct.size() <= kWalkedStretches) {
    for (const Stretch& s : distinct) {
      LineSums<Real> stretchSums;
      const bool closed = curve::walkPoints(curve, [&](const curve::PointBlock& block, int i) {
        const float x = (block.*column)[static_cast<std::size_t>(i)];
        // Written as the range it accepts, so that a point without a number (NaN) stays out.
        if (!(x >= s.low && x <= s.high)) return false;
        stretchSums.add(x, y(block, i));
        return x == closingValue(s);
      });
      if (closed) {
        sums[keyOf(s)] = stretchSums;
      } else {
        sums.erase(keyOf(s));
      }
    }
    return sums;
  }

  std::vector<float> wanted;
  for (const Stretch& s : distinct) wanted.push_back(closingValue(s));
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  const std::vector<std::size_t> first = firstIndices(curve, column, wanted);
  std::vector<Stretch> closed;
  std::vector<StretchQuery> queries;
  for (const Stretch& s : distinct) {
    const std::size_t at = first[static_cast<std::size_t>(
        std::lower_bound(wanted.begin(), wanted.end(), closingValue(s)) - wanted.begin())];
    if (at == kNowhere) {
      sums.erase(keyOf(s));
      continue;
    }
    closed.push_back(s);
    queries.push_back({s.low, s.high, at});
  }

  std::size_t last = 0;
  for (const StretchQuery& q : queries) last = std::max(last, q.last);
  std::vector<float> xs, ys;
  xs.reserve(last + 1);
  ys.reserve(last + 1);
  curve::walkPoints(curve, [&](const curve::PointBlock& block, int i) {
    xs.push_back((block.*column)[static_cast<std::size_t>(i)]);
    ys.push_back(y(block, i));
    return xs.size() > last;
  });
  const std::vector<LineSums<Real>> swept = sumStretches<Real>(xs, ys, queries);
  for (std::size_t k = 0; k < closed.size(); ++k) sums[keyOf(closed[k])] = swept[k];
  return sums;
}

}  // namespace

void recomputeAx(curve::Curve& curve) {
  if (!curve.axList.holdsResults()) return;
  std::vector<Stretch> stretches;
  for (ResultEntry& entry : curve.axList) {
    if (entry.point1X < entry.point2X) entry.swapPoints();
    if (entry.point2X <= entry.point1X) stretches.push_back({entry.point2X, entry.point1X});
  }
  const auto sums =
      sumClosedStretches<double>(curve, &curve::PointBlock::area, stretches, ClosingEnd::low,
                                 [](const curve::PointBlock& block, int i) {
                                   return block.pressure[static_cast<std::size_t>(i)];
                                 });
  for (ResultEntry& entry : curve.axList) {
    const float xR = entry.point1X;
    const float xL = entry.point2X;
    if (!(xL <= xR)) continue;
    const auto found = sums.find(keyOf({xL, xR}));
    if (found != sums.end()) storeAxFit(entry, found->second, xR, entry.point1Y, xL, entry.point2Y);
  }
}

void recomputeAm(curve::Curve& curve) {
  if (!curve.amList.holdsResults()) return;
  std::vector<Stretch> stretches;
  for (ResultEntry& entry : curve.amList) {
    if (entry.point1X > entry.point2X) entry.swapPoints();
    if (entry.point1X <= entry.point2X) stretches.push_back({entry.point1X, entry.point2X});
  }
  const auto sums = sumClosedStretches<long double>(
      curve, &curve::PointBlock::pressure, stretches, ClosingEnd::high,
      [](const curve::PointBlock& block, int i) {
        const auto k = static_cast<std::size_t>(i);
        return curve::pressureAreaProduct(block.pressure[k], block.area[k]);
      });
  for (ResultEntry& entry : curve.amList) {
    const float xL = entry.point1X;
    const float xH = entry.point2X;
    if (!(xL <= xH)) continue;
    const auto found = sums.find(keyOf({xL, xH}));
    if (found != sums.end()) {
      storeAmFit(entry, found->second, xL, entry.point1Y, xH, entry.point2Y,
                 curve.subphaseTemperature);
    }
  }
}

void recomputeDeposition(curve::Curve& curve) {
  if (!curve.isDeposition || curve.depositionList == nullptr) return;
  for (ResultEntry& entry : *curve.depositionList) {
    if (entry.point1Y < entry.point2Y) entry.swapStrokeEnds();
    if (entry.point2Y == 0) continue;
    const float change = entry.point1Y - entry.point2Y;
    entry.transferRatio = entry.substrateArea != 0 ? change / entry.substrateArea : 0.0f;
    entry.areaChange = change;
  }
}

}  // namespace analysis
