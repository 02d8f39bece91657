#include "analysis/branch_reading.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

namespace analysis {

namespace {

// The last segment (by its first point) whose pressures include p.
std::optional<std::size_t> lastSegmentAt(std::span<const curve::PointValues> branch, double p) {
  if (branch.size() == 1 && branch[0].pressure == p) return 0;
  for (std::size_t i = branch.size(); i-- > 1;) {
    const double a = branch[i - 1].pressure;
    const double b = branch[i].pressure;
    if (std::min(a, b) <= p && p <= std::max(a, b)) return i - 1;
  }
  return std::nullopt;
}

// The share of the way from point i to point i + 1 at which the segment has pressure p; a
// segment of constant Π gives its far end, the smaller area.
double shareAt(std::span<const curve::PointValues> branch, std::size_t i, double p) {
  if (i + 1 >= branch.size()) return 0;
  const double a = branch[i].pressure;
  const double b = branch[i + 1].pressure;
  return a == b ? 1.0 : (p - a) / (b - a);
}

double between(float from, float to, double share) {
  return from + (static_cast<double>(to) - from) * share;
}

}  // namespace

std::optional<PressureSpan> pressureSpan(std::span<const curve::PointValues> branch) {
  if (branch.empty()) return std::nullopt;
  PressureSpan span{branch[0].pressure, branch[0].pressure};
  for (const curve::PointValues& point : branch) {
    span.lowest = std::min<double>(span.lowest, point.pressure);
    span.highest = std::max<double>(span.highest, point.pressure);
  }
  return span;
}

std::optional<double> areaAtPressure(std::span<const curve::PointValues> branch, double p) {
  const std::optional<std::size_t> i = lastSegmentAt(branch, p);
  if (!i) return std::nullopt;
  if (*i + 1 >= branch.size()) return branch[*i].area;
  return between(branch[*i].area, branch[*i + 1].area, shareAt(branch, *i, p));
}

std::optional<curve::PointValues> pointAtPressure(std::span<const curve::PointValues> branch,
                                                  double p) {
  const std::optional<std::size_t> i = lastSegmentAt(branch, p);
  if (!i) return std::nullopt;
  if (*i + 1 >= branch.size()) return branch[*i];
  const curve::PointValues& from = branch[*i];
  const curve::PointValues& to = branch[*i + 1];
  const double share = shareAt(branch, *i, p);
  const auto at = [&](float curve::PointValues::*column) {
    return static_cast<float>(between(from.*column, to.*column, share));
  };
  return curve::PointValues{at(&curve::PointValues::area), static_cast<float>(p),
                            at(&curve::PointValues::time), at(&curve::PointValues::troughArea),
                            at(&curve::PointValues::temperature)};
}

double areaPressureIntegral(std::span<const curve::PointValues> branch, double low, double high) {
  if (!(low < high)) return 0;
  // The segments from the last to the first: each owns the pressures no later segment has
  // reached, the ones the last-crossing reading takes from it. covered maps the start of each
  // run of pressures already owned to its end.
  std::map<double, double> covered;
  double integral = 0;
  for (std::size_t i = branch.size(); i-- > 1;) {
    const curve::PointValues& from = branch[i - 1];
    const curve::PointValues& to = branch[i];
    const double a = std::max<double>(std::min(from.pressure, to.pressure), low);
    const double b = std::min<double>(std::max(from.pressure, to.pressure), high);
    if (!(a < b)) continue;
    const auto areaAt = [&](double p) {
      return between(from.area, to.area,
                     (p - from.pressure) / (static_cast<double>(to.pressure) - from.pressure));
    };
    // The first owned run that ends at or after a.
    auto run = covered.upper_bound(a);
    if (run != covered.begin() && std::prev(run)->second >= a) --run;
    double start = a;
    double end = b;
    double gapFrom = a;
    while (run != covered.end() && run->first <= b) {
      if (run->first > gapFrom)
        integral += (run->first - gapFrom) * areaAt((run->first + gapFrom) / 2);
      gapFrom = std::max(gapFrom, run->second);
      start = std::min(start, run->first);
      end = std::max(end, run->second);
      run = covered.erase(run);
    }
    if (gapFrom < b) integral += (b - gapFrom) * areaAt((b + gapFrom) / 2);
    covered.emplace(start, end);
  }
  return integral;
}

}  // namespace analysis
