/*
 * Picks two recorded points by area or by pressure and fits a line over the stretch of the record
 * between them. fitAx and fitAm take the same path: pick both points, turn down a pair that fixes
 * no line, put the pair in order, walk the stretch once, then store the entry. The walk feeds
 * running sums, which give the stored values, and plain vectors, which give the standard errors
 * and the point count. A returned text is the reason for a refusal; an empty return means fit has
 * been filled. The caller's fit stays untouched until both picks have passed.
 */
#include "studies/pick_fit.h"

#include <cmath>
#include <vector>

#include "analysis/line_fit.h"
#include "analysis/line_uncertainty.h"
#include "analysis/recompute.h"
#include "figures/modulus_table.h"

namespace studies {

namespace {

// The first point in recording order whose column value passes the test.
template <class Accepts>
std::optional<curve::PointValues> firstPoint(curve::Curve& curve, Accepts&& accepts) {
  std::optional<curve::PointValues> found;
  // Returning true ends the walk, which is what makes the result the first match; going on would
  // overwrite found with later ones.
  curve::walkPoints(curve, [&](const curve::PointBlock& block, int i) {
    const curve::PointValues point = block.pointAt(i);
    if (!accepts(point)) return false;
    found = point;
    return true;
  });
  return found;
}

std::string shown(double value) {
  return figures::shortestText(value, figures::DecimalMark::point);
}

// An area of 120 in a record of 20 to 100 reads "area 120 lies outside the record's areas, 20 to
// 100 Å²". The plural is made by adding an s, so what must be a noun that allows it.
std::string outside(const char* what, double value, float lowest, float highest, const char* unit) {
  return std::string(what) + " " + shown(value) + " lies outside the record's " + what + "s, " +
         shown(lowest) + " to " + shown(highest) + " " + unit;
}

}  // namespace

std::optional<curve::PointValues> pickAtArea(curve::Curve& curve, double a) {
  // The test is written as a negated "inside", so a NaN value, which fails both comparisons, is
  // refused too.
  if (!(a >= curve.ranges.areaMin && a <= curve.ranges.areaMax)) return std::nullopt;
  // Recorded areas 100, 98, 95 with a = 97 give the point at 95: the pick is a recorded point, not
  // one interpolated at 97.
  return firstPoint(curve, [&](const curve::PointValues& p) { return p.area <= a; });
}

std::optional<curve::PointValues> pickAtPressure(curve::Curve& curve, double p) {
  if (!(p >= curve.ranges.pressureMin && p <= curve.ranges.pressureMax)) return std::nullopt;
  return firstPoint(curve, [&](const curve::PointValues& q) { return q.pressure >= p; });
}

std::optional<std::string> fitAx(curve::Curve& curve, double a1, double a2, AxFit& fit) {
  const float lowest = curve.ranges.areaMin;
  const float highest = curve.ranges.areaMax;
  std::optional<curve::PointValues> p1 = pickAtArea(curve, a1);
  if (!p1) return outside("area", a1, lowest, highest, "Å²");
  std::optional<curve::PointValues> p2 = pickAtArea(curve, a2);
  if (!p2) return outside("area", a2, lowest, highest, "Å²");
  // Two different areas can pick one point: with 100 and 95 recorded in turn, 97 and 96 both pick
  // 95. Equal areas would make the line vertical, equal pressures flat.
  if (p1->area == p2->area || p1->pressure == p2->pressure)
    return "the two areas pick points of the same area or pressure (A " + shown(p1->area) + ", Π " +
           shown(p1->pressure) + "); nothing to fit";
  // From here p1 has the larger area, whichever order the caller gave. The walk below takes the
  // smaller area first, while storeAxFit takes p1 first.
  if (p1->area < p2->area) std::swap(p1, p2);
  analysis::LineSums<double> sums;
  std::vector<double> area, pressure;
  const bool closed = analysis::walkAxStretch(curve, p2->area, p1->area,
                                              [&](const curve::PointBlock& block, int i) {
                                                const auto k = static_cast<std::size_t>(i);
                                                sums.add(block.area[k], block.pressure[k]);
                                                area.push_back(block.area[k]);
                                                pressure.push_back(block.pressure[k]);
                                              });
  // Clearing here keeps standard errors of an earlier call out of a reused fit.
  fit = AxFit{};
  if (!closed ||
      !analysis::storeAxFit(fit.entry, sums, p1->area, p1->pressure, p2->area, p2->pressure))
    return "the stretch from A " + shown(p1->area) + " to " + shown(p2->area) +
           " Å² cannot be fitted with a line";
  fit.slope = sums.slope();
  fit.points = area.size();
  // Without a line the standard errors stay empty and r2 keeps its default of 1; the entry stored
  // above still stands.
  if (const auto line = analysis::lineUncertainty(area, pressure)) {
    fit.r2 = line->r2;
    fit.slopeStdErr = std::sqrt(line->slopeVariance);
    fit.axStdErr = analysis::zeroStandardError(*line);
  }
  return std::nullopt;
}

std::optional<std::string> fitAm(curve::Curve& curve, double p1, double p2, double temperature,
                                 AmFit& fit) {
  const float lowest = curve.ranges.pressureMin;
  const float highest = curve.ranges.pressureMax;
  std::optional<curve::PointValues> q1 = pickAtPressure(curve, p1);
  if (!q1) return outside("pressure", p1, lowest, highest, "mN/m");
  std::optional<curve::PointValues> q2 = pickAtPressure(curve, p2);
  if (!q2) return outside("pressure", p2, lowest, highest, "mN/m");
  // The line of fitAm runs through the product against pressure, so the two ends are compared by
  // product as well as by pressure.
  const float g1 = curve::pressureAreaProduct(q1->pressure, q1->area);
  const float g2 = curve::pressureAreaProduct(q2->pressure, q2->area);
  if (q1->pressure == q2->pressure || g1 == g2)
    return "the two pressures pick points of the same pressure or ΠA (Π " + shown(q1->pressure) +
           "); nothing to fit";
  // The lower pressure comes first here, where fitAx puts the larger area first.
  if (q1->pressure > q2->pressure) std::swap(q1, q2);
  // These sums are long double, those of fitAx double; another type could shift the last digits of
  // the stored values.
  analysis::LineSums<long double> sums;
  std::vector<double> pressure, product;
  const bool closed = analysis::walkAmStretch(
      curve, q1->pressure, q2->pressure, [&](const curve::PointBlock& block, int i) {
        const auto k = static_cast<std::size_t>(i);
        const float g = curve::pressureAreaProduct(block.pressure[k], block.area[k]);
        sums.add(block.pressure[k], g);
        pressure.push_back(block.pressure[k]);
        product.push_back(g);
      });
  fit = AmFit{};
  fit.temperature = temperature;
  if (!closed || !analysis::storeAmFit(fit.entry, sums, q1->pressure, q1->area, q2->pressure,
                                       q2->area, static_cast<float>(temperature)))
    return "the stretch from Π " + shown(q1->pressure) + " to " + shown(q2->pressure) +
           " mN/m cannot be fitted with a line";
  fit.points = pressure.size();
  if (const auto line = analysis::lineUncertainty(pressure, product)) {
    // The factor takes the slope's error to the units of Am: a variance of 0.0004 gives 0.02, and
    // so 2 Å².
    fit.amStdErr = 100 * std::sqrt(line->slopeVariance);
    // The relative error of the intercept is carried over to n: n = 0.8 with an intercept of 20 ±
    // 1 gives 0.8 × 1 / 20 = 0.04.
    fit.nStdErr = std::fabs(fit.entry.result2) * std::sqrt(line->interceptVariance) /
                  std::fabs(line->intercept);
  }
  return std::nullopt;
}

}  // namespace studies
