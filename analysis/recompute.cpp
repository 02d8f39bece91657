#include "analysis/recompute.h"

#include "analysis/line_fit.h"

namespace analysis {

void recomputeAx(curve::Curve& curve) {
  if (!curve.axList.holdsResults()) return;
  for (ResultEntry& entry : curve.axList) {
    if (entry.point1X < entry.point2X) entry.swapPoints();
    const float xR = entry.point1X;
    const float xL = entry.point2X;
    LineSums<double> sums;
    curve::walkPoints(curve, [&](const curve::PointBlock& block, int i) {
      const float x = block.area[static_cast<std::size_t>(i)];
      // Written as the range it accepts, so that a point without a number (NaN) stays out.
      if (!(x >= xL && x <= xR)) return false;
      sums.add(x, block.pressure[static_cast<std::size_t>(i)]);
      if (x > xL) return false;
      storeAxFit(entry, sums, xR, entry.point1Y, xL, entry.point2Y);
      return true;
    });
  }
}

void recomputeAm(curve::Curve& curve) {
  if (!curve.amList.holdsResults()) return;
  for (ResultEntry& entry : curve.amList) {
    if (entry.point1X > entry.point2X) entry.swapPoints();
    const float xL = entry.point1X;
    const float xH = entry.point2X;
    LineSums<long double> sums;
    curve::walkPoints(curve, [&](const curve::PointBlock& block, int i) {
      const auto k = static_cast<std::size_t>(i);
      const float x = block.pressure[k];
      if (!(x >= xL && x <= xH)) return false;
      sums.add(x, curve::pressureAreaProduct(x, block.area[k]));
      if (x < xH) return false;
      storeAmFit(entry, sums, xL, entry.point1Y, xH, entry.point2Y, curve.subphaseTemperature);
      return true;
    });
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
