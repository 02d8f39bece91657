/*
 * Turns the recorded points of a run into one table row per compression with the expansion that
 * follows it. Non-finite points are dropped first, the rest is cut into strokes where the area
 * turns, and the strokes are paired into cycles. The maxima of all cycles must be known before any
 * area is read, since the default reference pressure comes from them. Row values that cannot be
 * had stay empty instead of stopping the analysis.
 */
#include "studies/hysteresis_loops.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/branch_reading.h"
#include "figures/hysteresis_cycles.h"
#include "figures/modulus_table.h"
#include "studies/mixing_series.h"

namespace studies {

namespace {

using Branch = std::vector<curve::PointValues>;

// ∫ Π dA along the branch in its recorded order (negative where the area falls), over the part
// of it whose area lies in [low, high]; exact for the straight segments between the points.
double pathIntegral(const Branch& branch, double low, double high) {
  // From (100 Å², 10 mN/m) to (80, 20) with the window 85 to 100, the shares are s = 0 and e =
  // 0.75, the area change is -15, the mean pressure 13.75 and the contribution -206.25.
  double integral = 0;
  for (std::size_t i = 1; i < branch.size(); ++i) {
    const double a1 = branch[i - 1].area, a2 = branch[i].area;
    const double p1 = branch[i - 1].pressure, p2 = branch[i].pressure;
    // A step at constant area adds nothing to the integral and would divide by zero below.
    if (a1 == a2) continue;
    // The share of the segment at either end of the area window.
    double s = (low - a1) / (a2 - a1), e = (high - a1) / (a2 - a1);
    // Where the area falls, the window's upper end is met first, so the two shares come out
    // reversed.
    if (s > e) std::swap(s, e);
    s = std::max(s, 0.0);
    e = std::min(e, 1.0);
    // The segment lies outside the window or only touches it.
    if (!(s < e)) continue;
    const double areaChange = (a2 - a1) * (e - s);
    const double meanPressure = p1 + (p2 - p1) * (s + e) / 2;
    integral += areaChange * meanPressure;
  }
  return integral;
}

// The branch must not be empty, since the search starts from its first point.
double highestArea(const Branch& branch) {
  double high = branch.front().area;
  for (const curve::PointValues& p : branch) high = std::max<double>(high, p.area);
  return high;
}

struct Cycle {
  Branch compression;
  Branch expansion;  // empty for a last compression
};

}  // namespace

std::optional<std::string> analyseHysteresis(std::span<const curve::PointValues> points,
                                             std::optional<double> at, HysteresisLoops& loops) {
  loops = HysteresisLoops{};
  Branch kept;
  for (const curve::PointValues& p : points)
    if (std::isfinite(p.area) && std::isfinite(p.pressure)) kept.push_back(p);
  std::vector<double> area;
  for (const curve::PointValues& p : kept) area.push_back(p.area);
  // Stroke indices refer to kept, not to points, so the branches must be cut from kept. A stroke's
  // end is its last point, hence the + 1 in branchOf.
  const std::vector<figures::Stroke> strokes = figures::splitStrokes(area);
  const auto branchOf = [&](const figures::Stroke& s) {
    return Branch(kept.begin() + static_cast<std::ptrdiff_t>(s.begin),
                  kept.begin() + static_cast<std::ptrdiff_t>(s.end) + 1);
  };
  std::vector<Cycle> cycles;
  for (std::size_t k = 0; k < strokes.size(); ++k) {
    // Skips expansions, which are picked up through the compression before them, and strokes of a
    // single point.
    if (!strokes[k].compression || strokes[k].end == strokes[k].begin) continue;
    Cycle cycle{branchOf(strokes[k]), {}};
    if (k + 1 < strokes.size()) cycle.expansion = branchOf(strokes[k + 1]);
    cycles.push_back(std::move(cycle));
  }
  if (cycles.empty()) return "the record holds no compression";

  std::vector<double> maxima;
  for (const Cycle& c : cycles) {
    // The spans are dereferenced unchecked: both branches hold finite points here, and an empty
    // expansion is passed over.
    double top = analysis::pressureSpan(c.compression)->highest;
    if (!c.expansion.empty()) top = std::max(top, analysis::pressureSpan(c.expansion)->highest);
    maxima.push_back(top);
  }
  // Cycle maxima of 30, 24 and 28 give 12 by default. Taking the lowest maximum keeps the default
  // within what the weakest cycle reaches. The minimum exists because a run without cycles has
  // already returned.
  loops.referencePressure = at.value_or(*std::ranges::min_element(maxima) / 2);
  loops.table.titles.assign(kHysteresisColumns.begin(), kHysteresisColumns.end());
  std::optional<double> firstComp;
  bool anyReached = false;
  for (std::size_t k = 0; k < cycles.size(); ++k) {
    const Cycle& c = cycles[k];
    double lowest = c.compression.front().area;
    for (const curve::PointValues& p : c.compression) lowest = std::min<double>(lowest, p.area);
    const std::optional<double> comp =
        analysis::areaAtPressure(c.compression, loops.referencePressure);
    std::optional<double> exp, loop, energy, loss;
    if (!c.expansion.empty()) {
      // Reversed so that the expansion runs towards smaller areas like a compression; the last
      // crossing read is then the one at the smallest area on both branches.
      const Branch backwards(c.expansion.rbegin(), c.expansion.rend());
      exp = analysis::areaAtPressure(backwards, loops.referencePressure);
      const double high = std::min(highestArea(c.compression), highestArea(c.expansion));
      // The area falls along the compression, so its integral is negative and is negated; the
      // expansion's is positive and is subtracted. Path integrals of -900 and 700 give a loop of
      // 200.
      loop = -pathIntegral(c.compression, lowest, high) - pathIntegral(c.expansion, lowest, high);
      energy = *loop * kJoulesPerMoleUnit;
    }
    if (k == 0) firstComp = comp;
    // With 80 Å² in cycle 1 and 76 now, the loss is 5 %; an area that has grown gives a negative
    // loss. If cycle 1 does not reach the reference pressure, no row has a loss.
    if (comp && firstComp) loss = 100 * (*firstComp - *comp) / *firstComp;
    anyReached = anyReached || comp || exp;
    loops.table.rows.push_back(
        {static_cast<double>(k + 1), maxima[k], lowest, comp, exp, loop, energy, loss});
  }
  if (!anyReached)
    return "no cycle reaches Π " +
           figures::shortestText(loops.referencePressure, DecimalMark::point) + " mN/m";
  return std::nullopt;
}

}  // namespace studies
