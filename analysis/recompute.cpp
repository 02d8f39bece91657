#include "analysis/recompute.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "analysis/line_fit.h"

namespace analysis {

namespace {

// The values one column takes over the curve. A stretch is closed by the first point whose
// value equals the stretch's far end; when no point has that value, the walk for it passes
// every point and stores nothing, so it need not be made at all. This keeps the cost of a
// list with many entries (a damaged count) in proportion to points + entries.
class ColumnValues {
 public:
  ColumnValues(curve::Curve& curve, const curve::Column curve::PointBlock::*column) {
    curve::forEachPoint(curve, [&](const curve::PointBlock& block, int i) {
      const float value = (block.*column)[static_cast<std::size_t>(i)];
      if (!std::isnan(value)) bits_.insert(keyOf(value));
    });
  }
  bool contains(float value) const { return !std::isnan(value) && bits_.contains(keyOf(value)); }

 private:
  // Equal values share a key: +0 and −0 are one.
  static std::uint32_t keyOf(float value) { return std::bit_cast<std::uint32_t>(value + 0.0f); }

  std::unordered_set<std::uint32_t> bits_;
};

// The sums of a stretch, made once for every entry with the same ends.
template <class Real>
struct StretchSums {
  LineSums<Real> sums;
  bool closed = false;
};

using StretchKey = std::pair<std::uint32_t, std::uint32_t>;

StretchKey stretchKey(float low, float high) {
  return {std::bit_cast<std::uint32_t>(low), std::bit_cast<std::uint32_t>(high)};
}

}  // namespace

void recomputeAx(curve::Curve& curve) {
  if (!curve.axList.holdsResults()) return;
  const ColumnValues areas(curve, &curve::PointBlock::area);
  std::map<StretchKey, StretchSums<double>> made;
  for (ResultEntry& entry : curve.axList) {
    if (entry.point1X < entry.point2X) entry.swapPoints();
    const float xR = entry.point1X;
    const float xL = entry.point2X;
    if (!(xL <= xR) || !areas.contains(xL)) continue;
    auto [found, fresh] = made.try_emplace(stretchKey(xL, xR));
    StretchSums<double>& stretch = found->second;
    if (fresh) {
      stretch.closed = walkAxStretch(curve, xL, xR, [&](const curve::PointBlock& block, int i) {
        const auto k = static_cast<std::size_t>(i);
        stretch.sums.add(block.area[k], block.pressure[k]);
      });
    }
    if (stretch.closed) storeAxFit(entry, stretch.sums, xR, entry.point1Y, xL, entry.point2Y);
  }
}

void recomputeAm(curve::Curve& curve) {
  if (!curve.amList.holdsResults()) return;
  const ColumnValues pressures(curve, &curve::PointBlock::pressure);
  std::map<StretchKey, StretchSums<long double>> made;
  for (ResultEntry& entry : curve.amList) {
    if (entry.point1X > entry.point2X) entry.swapPoints();
    const float xL = entry.point1X;
    const float xH = entry.point2X;
    if (!(xL <= xH) || !pressures.contains(xH)) continue;
    auto [found, fresh] = made.try_emplace(stretchKey(xL, xH));
    StretchSums<long double>& stretch = found->second;
    if (fresh) {
      stretch.closed = walkAmStretch(curve, xL, xH, [&](const curve::PointBlock& block, int i) {
        const auto k = static_cast<std::size_t>(i);
        stretch.sums.add(block.pressure[k],
                         curve::pressureAreaProduct(block.pressure[k], block.area[k]));
      });
    }
    if (stretch.closed) {
      storeAmFit(entry, stretch.sums, xL, entry.point1Y, xH, entry.point2Y,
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
