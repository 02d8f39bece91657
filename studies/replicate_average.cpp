/*
 * Reads the area of each replicate at shared pressures and pools the readings. Compression parts
 * and their pressure spans are gathered first, in two vectors with the same index per replicate.
 * The grid covers everything from the lowest to the highest span end, so n can change from row to
 * row. Each table row has its point in meanCurve at the same index.
 */
#include "studies/replicate_average.h"

#include <cmath>

#include "analysis/branch_reading.h"
#include "figures/compression_modulus.h"

namespace studies {

namespace {

// More grid pressures than any record has points: a step that small is a typing slip.
constexpr long long kMostGridPressures = 1000000;

}  // namespace

std::optional<std::string> averageReplicates(
    std::span<const std::vector<curve::PointValues>> records, double step,
    ReplicateAverage& average) {
  average = ReplicateAverage{};
  if (records.size() < 2) return "two replicates or more are needed";
  std::vector<std::vector<curve::PointValues>> parts;
  std::vector<analysis::PressureSpan> spans;
  for (std::size_t r = 0; r < records.size(); ++r) {
    parts.push_back(figures::compressionPart(records[r]));
    const std::optional<analysis::PressureSpan> span = analysis::pressureSpan(parts.back());
    // One bad replicate stops the whole average instead of being left out; the message counts
    // replicates from 1.
    if (parts.back().size() < 2 || !span)
      return "replicate " + std::to_string(r + 1) + " has no compression part";
    spans.push_back(*span);
  }
  double lowest = spans[0].lowest, highest = spans[0].highest;
  for (const analysis::PressureSpan& span : spans) {
    lowest = std::min(lowest, span.lowest);
    highest = std::max(highest, span.highest);
  }
  average.table.titles.assign(kAverageColumns.begin(), kAverageColumns.end());
  // Grid pressures as whole multiples, so that a long grid gathers no rounding.
  if ((highest - lowest) / step > kMostGridPressures)
    return "a step of " + cellText(step, DecimalMark::point) + " mN/m gives more than " +
           std::to_string(kMostGridPressures) + " pressures";
  // Rounding inwards keeps the grid within the spans: 0.3 to 31.7 with a step of 0.5 gives k from
  // 1 to 63, pressures 0.5 to 31.5.
  const auto first = static_cast<long long>(std::ceil(lowest / step));
  const auto last = static_cast<long long>(std::floor(highest / step));
  for (long long k = first; k <= last; ++k) {
    const double p = static_cast<double>(k) * step;
    std::vector<double> areas;
    std::optional<curve::PointValues> point;
    for (std::size_t r = 0; r < parts.size(); ++r) {
      // Leaves out a replicate that does not reach p, so its area is not sought beyond its own
      // data.
      if (!(spans[r].lowest <= p && p <= spans[r].highest)) continue;
      if (const std::optional<double> area = analysis::areaAtPressure(parts[r], p)) {
        areas.push_back(*area);
        if (!point) point = analysis::pointAtPressure(parts[r], p);
      }
    }
    // Also keeps n − 1 at 1 or more for the division below.
    if (areas.size() < 2) continue;
    const auto n = static_cast<double>(areas.size());
    double mean = 0;
    for (const double a : areas) mean += a;
    mean /= n;
    double squares = 0;
    for (const double a : areas) squares += (a - mean) * (a - mean);
    // Areas 50, 52 and 54 have mean 52 and squares 8, so sd = √(8 / 2) = 2 and the standard error
    // is 2 / √3 ≈ 1.155.
    const double sd = std::sqrt(squares / (n - 1));
    average.table.rows.push_back({p, mean, sd, sd / std::sqrt(n), n});
    // The point narrows the mean to a single; the table row keeps the double.
    point->area = static_cast<float>(mean);
    point->pressure = static_cast<float>(p);
    average.meanCurve.push_back(*point);
  }
  if (average.table.rows.empty())
    return "no pressure on the grid is reached by two replicates: their ranges do not overlap";
  return std::nullopt;
}

}  // namespace studies
