/*
 * Computes excess area and excess Gibbs energy for a set of isotherms at chosen pressures. The
 * compression parts are cut out first, and their shared pressure range decides which requested
 * pressures are kept. Later readings depend on that filter: areas are dereferenced without a check
 * because a kept pressure lies within every curve. The two pure records serve as references for
 * the rows of all the others.
 */
#include "studies/mixing_series.h"

#include <algorithm>
#include <cmath>

#include "analysis/branch_reading.h"
#include "figures/compression_modulus.h"

namespace studies {

namespace {

// The usage text of the mixing command names the same values, so the two must change together.
const std::vector<double> kDefaultPressures{5, 10, 15, 20, 25, 30};

// A pressure as short as the single it came from allows, for notices.
std::string shortText(double value) {
  return figures::shortestText(value, DecimalMark::point);
}

std::string pressureList(const std::vector<double>& pressures) {
  std::string text;
  for (const double p : pressures) text += (text.empty() ? "" : ", ") + shortText(p);
  return text;
}

}  // namespace

std::optional<std::string> moleFractionProblem(std::span<const double> x, std::size_t records) {
  if (x.size() != records)
    return std::to_string(x.size()) + " mole fractions for " + std::to_string(records) +
           " records; --x gives one per record, in their order";
  // Written as a negated range test so that a NaN is refused too.
  if (std::ranges::any_of(x, [](double v) { return !(v >= 0 && v <= 1); }))
    return "a mole fraction lies outside 0 to 1";
  // The comparison is exact: 0.999 counts as a mixture, not as the pure component. Exactly one
  // record is required at either end, since the analysis takes a single reference for each.
  for (const double pure : {1.0, 0.0}) {
    const auto count = std::ranges::count(x, pure);
    if (count == 0)
      return std::string("the pure component ") + (pure == 1 ? "1 (x = 1)" : "2 (x = 0)") +
             " is missing";
    if (count > 1) return "more than one record at x = " + shortText(pure);
  }
  return std::nullopt;
}

std::optional<std::string> analyseMixing(std::span<const std::vector<curve::PointValues>> records,
                                         const MixingRequest& request, MixingSeries& series) {
  series = MixingSeries{};
  const std::vector<double>& x = request.moleFractions;
  if (auto problem = moleFractionProblem(x, records.size())) return problem;
  std::vector<std::vector<curve::PointValues>> parts;
  // The shared range runs from the largest of the lowest pressures to the smallest of the highest.
  // Curves covering 0.5 to 40 and 2 to 32 mN/m share 2 to 32. The first record sets both values,
  // so the initial zeros never take part.
  double lowest = 0, reach = 0;
  for (std::size_t r = 0; r < records.size(); ++r) {
    parts.push_back(figures::compressionPart(records[r]));
    const std::optional<analysis::PressureSpan> span = analysis::pressureSpan(parts.back());
    if (parts.back().size() < 2 || !span)
      return "record " + std::to_string(r + 1) + " has no compression part";
    lowest = r == 0 ? span->lowest : std::max(lowest, span->lowest);
    reach = r == 0 ? span->highest : std::min(reach, span->highest);
  }
  series.from = lowest;
  if (request.from) {
    if (*request.from < lowest)
      return "--from " + shortText(*request.from) +
             " mN/m lies below where a curve's compression starts, " + shortText(lowest) + " mN/m";
    series.from = *request.from;
  }
  series.notices.push_back("G_exc is integrated from Π " + shortText(series.from) + " mN/m" +
                           (request.from ? "" : ", the highest of the curves' lowest pressures"));
  std::vector<double> high, low;
  // Both limits are inclusive. With a range of 6 to 27.5 the default pressures keep 10 to 25,
  // while 5 goes to low and 30 to high.
  for (const double p : request.pressures.empty() ? kDefaultPressures : request.pressures) {
    if (p > reach) {
      high.push_back(p);
    } else if (p < series.from) {
      low.push_back(p);
    } else {
      series.pressures.push_back(p);
    }
  }
  if (!high.empty())
    series.notices.push_back("left out above " + shortText(reach) +
                             " mN/m, where not every curve reaches: " + pressureList(high));
  if (!low.empty())
    series.notices.push_back("left out below " + shortText(series.from) +
                             " mN/m, where the integral starts: " + pressureList(low));
  // Also catches a --from above what every curve reaches, as no pressure can then pass both tests.
  if (series.pressures.empty())
    return "no pressure asked for lies between " + shortText(series.from) + " and " +
           shortText(reach) + " mN/m, where every curve has one";

  // Both searches succeed because moleFractionProblem has confirmed that the two pure records are
  // there.
  const std::size_t pure1 = static_cast<std::size_t>(std::ranges::find(x, 1.0) - x.begin());
  const std::size_t pure0 = static_cast<std::size_t>(std::ranges::find(x, 0.0) - x.begin());
  series.table.titles.assign(kMixingColumns.begin(), kMixingColumns.end());
  for (std::size_t r = 0; r < parts.size(); ++r) {
    for (const double p : series.pressures) {
      const double a = *analysis::areaAtPressure(parts[r], p);
      const double a1 = *analysis::areaAtPressure(parts[pure1], p);
      const double a0 = *analysis::areaAtPressure(parts[pure0], p);
      // At x = 0.25 with A₁ = 40 and A₀ = 60 the ideal area is 10 + 45 = 55; a measured 52 gives
      // an excess of -3 Å².
      const double ideal = x[r] * a1 + (1 - x[r]) * a0;
      const auto integral = [&](std::size_t k) {
        return analysis::areaPressureIntegral(parts[k], series.from, p);
      };
      // The integral is linear, so combining the three curves' integrals equals integrating A_exc
      // without resampling them to common pressures. A pure component has no excess, so its rows
      // are set to 0 without integrating.
      const double excessIntegral =
          r == pure1 || r == pure0
              ? 0
              : integral(r) - x[r] * integral(pure1) - (1 - x[r]) * integral(pure0);
      series.table.rows.push_back(
          {x[r], p, a, ideal, a - ideal, kJoulesPerMoleUnit * excessIntegral});
    }
  }
  return std::nullopt;
}

}  // namespace studies
