/*
 * Fits a line to the visible points between two picked points of a curve. Both fits first order
 * the pair, then let one shared walk hand them the points in recording order; their callbacks fill
 * the sums and end the walk by returning true at the far pick. The result is stored only there, so
 * a walk that never reaches that pick makes the fit return false.
 */
#include "results/visible_fits.h"

#include "analysis/line_fit.h"
#include "curve/curve_ranges.h"

namespace results {

namespace {

// Visits the visible points in recording order until visit returns true.
template <class Visit>
void walkVisible(const curve::Curve& curve, const graph::AxisRange& view, const PointPlot& plot,
                 Visit&& visit) {
  for (std::optional<PointRef> at = firstPoint(curve); at; at = nextPoint(*at)) {
    const std::optional<PlottedPoint> point = plot(*at);
    if (!point || !view.holds(point->x, point->y)) continue;
    if (visit(*point)) return;
  }
}

}  // namespace

bool fitAx(curve::Curve& curve, analysis::ResultEntry& entry, PlottedPoint p1, PlottedPoint p2,
           const graph::AxisRange& view, const PointPlot& plot) {
  // The swapped markers stay swapped in the entry even when no fit is stored.
  if (p1.x < p2.x) {
    std::swap(p1, p2);
    std::swap(entry.marker1, entry.marker2);
  }
  const curve::PointValues right = p1.at.values();
  const curve::PointValues left = p2.at.values();
  analysis::LineSums<double> sums;
  bool stored = false;
  walkVisible(curve, view, plot, [&](const PlottedPoint& point) {
    // With picks at 30 and 20, visible points at 31, 30, 25, 19 and 18 put 30, 25 and 19 into the
    // sums: the first point at or past the far pick still counts.
    if (point.x > p1.x) return false;
    const curve::PointValues v = point.at.values();
    sums.add(v.area, v.pressure);
    if (point.x > p2.x) return false;
    stored =
        analysis::storeAxFit(entry, sums, right.area, right.pressure, left.area, left.pressure);
    return true;
  });
  return stored;
}

bool fitAm(curve::Curve& curve, analysis::ResultEntry& entry, PlottedPoint p1, PlottedPoint p2,
           const graph::AxisRange& view, const PointPlot& plot) {
  if (p1.x > p2.x) {
    std::swap(p1, p2);
    std::swap(entry.marker1, entry.marker2);
  }
  const curve::PointValues low = p1.at.values();
  const curve::PointValues high = p2.at.values();
  analysis::LineSums<long double> sums;
  bool stored = false;
  walkVisible(curve, view, plot, [&](const PlottedPoint& point) {
    if (point.x < p1.x) return false;
    const curve::PointValues v = point.at.values();
    // The plotted x only selects points; what is summed comes from the recorded values.
    sums.add(v.pressure, curve::pressureAreaProduct(v.pressure, v.area));
    if (point.x < p2.x) return false;
    stored = analysis::storeAmFit(entry, sums, low.pressure, low.area, high.pressure, high.area,
                                  curve.subphaseTemperature);
    return true;
  });
  return stored;
}

}  // namespace results
