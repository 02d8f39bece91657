#include "analysis/recompute.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "analysis/line_fit.h"
#include "analysis/stretch_sweep.h"

namespace analysis {

namespace {

// Up to this many stretches, each is summed by a walk of its own, in recording order as the
// screen's pick sums it; beyond, one sweep sums them all (a damaged count can give thousands).
constexpr std::size_t kWalkedStretches = 16;

// The line sums of each stretch, nothing for one that is never closed; y(block, i) gives a
// point's second coordinate.
template <class Real, class YOf>
std::vector<std::optional<LineSums<Real>>> sumClosedStretches(
    curve::Curve& curve, const curve::Column curve::PointBlock::*column,
    const std::vector<Stretch>& stretches, ClosingEnd closing, YOf y) {
  std::vector<std::optional<LineSums<Real>>> sums;
  if (stretches.size() <= kWalkedStretches) {
    for (const Stretch& s : stretches) {
      const float closingValue = closing == ClosingEnd::low ? s.low : s.high;
      LineSums<Real> stretchSums;
      const bool closed = curve::walkPoints(curve, [&](const curve::PointBlock& block, int i) {
        const float x = (block.*column)[static_cast<std::size_t>(i)];
        // Written as the range it accepts, so that a point without a number (NaN) stays out.
        if (!(x >= s.low && x <= s.high)) return false;
        stretchSums.add(x, y(block, i));
        return x == closingValue;
      });
      sums.push_back(closed ? std::optional(stretchSums) : std::nullopt);
    }
    return sums;
  }
  curve::Column xs, ys;
  xs.resize(curve::pointCount(curve));
  ys.resize(xs.size());
  std::size_t at = 0;
  for (const curve::PointBlock* block = curve.firstBlock;
       block != nullptr && block->next != nullptr; block = block->next.get()) {
    const auto count = static_cast<std::size_t>(block->lastIndex + 1);
    std::copy_n((block->*column).begin(), count, xs.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = 0; i < count; ++i) ys[at + i] = y(*block, static_cast<int>(i));
    at += count;
    if (!block->isFull()) break;
  }
  return sumStretches<Real>(xs, ys, stretches, closing);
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
  // The entries whose stretches were summed, in the same order.
  auto summed = sums.begin();
  for (ResultEntry& entry : curve.axList) {
    const float xR = entry.point1X;
    const float xL = entry.point2X;
    if (!(xL <= xR)) continue;
    if (const auto& found = *summed++)
      storeAxFit(entry, *found, xR, entry.point1Y, xL, entry.point2Y);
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
  auto summed = sums.begin();
  for (ResultEntry& entry : curve.amList) {
    const float xL = entry.point1X;
    const float xH = entry.point2X;
    if (!(xL <= xH)) continue;
    if (const auto& found = *summed++) {
      storeAmFit(entry, *found, xL, entry.point1Y, xH, entry.point2Y, curve.subphaseTemperature);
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
