/*
 * Works out the compression modulus of an isotherm and what is read from it: its maximum, the
 * lift-off area and the phase. Everything starts from compressionPart, which cuts the recording to
 * strictly falling areas. That order gives the slope fits distinct areas to work on.
 */
#include "figures/compression_modulus.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/branch_reading.h"
#include "figures/local_fit.h"

namespace figures {

std::vector<curve::PointValues> compressionPart(std::span<const curve::PointValues> points) {
  std::vector<curve::PointValues> part;
  for (const curve::PointValues& point : points) {
    if (std::isnan(point.area) || std::isnan(point.pressure)) continue;
    // Areas 50, 48, 48, 47, 49, 46 keep 50, 48 and 47: the repeated 48 is passed over and the 49
    // ends the part, so the 46 is not looked at.
    if (!part.empty() && point.area > part.back().area) break;
    if (part.empty() || point.area < part.back().area) part.push_back(point);
  }
  // The first of equal maxima is found, so a level top is cut to its first point. An empty part
  // gives end(), which the test below keeps from being advanced.
  const auto highest = std::max_element(part.begin(), part.end(), [](const auto& a, const auto& b) {
    return a.pressure < b.pressure;
  });
  if (highest != part.end()) part.erase(highest + 1, part.end());
  return part;
}

std::vector<ModulusPoint> compressionModulus(std::span<const curve::PointValues> points,
                                             int smoothWindow, int order) {
  const std::vector<curve::PointValues> part = compressionPart(points);
  if (part.size() < 2) return {};
  std::vector<double> area(part.size());
  std::vector<double> pressure(part.size());
  for (std::size_t i = 0; i < part.size(); ++i) {
    area[i] = part[i].area;
    pressure[i] = part[i].pressure;
  }
  // Either fit must give one entry per point, as the loop below reads fitted at each index of
  // part.
  const std::vector<FittedPoint> fitted = smoothWindow >= 3
                                              ? polynomialFit(area, pressure, smoothWindow, order)
                                              : centralDifferences(area, pressure);
  std::vector<ModulusPoint> curve(part.size());
  for (std::size_t i = 0; i < part.size(); ++i)
    curve[i] = {part[i], fitted[i].value, -area[i] * fitted[i].slope};
  return curve;
}

std::optional<ModulusPeak> modulusMaximum(std::span<const ModulusPoint> curve, double pressureMin) {
  std::optional<std::size_t> top, first, last;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    // Written as a negation so that a pressure that is not a number is passed over too.
    if (!(curve[i].pressure >= pressureMin)) continue;
    if (!first) first = i;
    last = i;
    if (!top || curve[i].modulus > curve[*top].modulus) top = i;
  }
  if (!top) return std::nullopt;
  // The edges are those of the stretch that reached pressureMin, not of the whole curve. A stretch
  // of one point is at its own edge.
  return ModulusPeak{curve[*top], *top == *first || *top == *last};
}

std::optional<double> liftOffArea(std::span<const curve::PointValues> part, double pressure) {
  // With pressures 0.2, 0.6, 0.4, 0.9 and a limit of 0.5, the last one not above it is 0.4, so the
  // early 0.6 does not count as lift-off.
  std::optional<std::size_t> lastBelow;
  for (std::size_t i = 0; i < part.size(); ++i)
    if (part[i].pressure <= pressure) lastBelow = i;
  if (!lastBelow || *lastBelow + 1 >= part.size()) return std::nullopt;
  return analysis::areaAtPressure(part, pressure);
}

ModulusResult analyseModulus(std::span<const curve::PointValues> points,
                             const ModulusRequest& request) {
  ModulusResult result;
  result.points = compressionModulus(points, request.smoothWindow, request.order);
  result.peak = modulusMaximum(result.points, request.pressureMin);
  // Read from the recorded pressures, even when the modulus was smoothed.
  result.liftOffArea = liftOffArea(compressionPart(points), request.liftOffPressure);
  return result;
}

namespace {

struct PhaseBound {
  double below;
  MonolayerPhase phase;
  std::string_view name;
};

// Bounds must rise, as phaseOf takes the first row whose bound is above the modulus. The last
// row's 0 is never compared; that row is there for its name.
constexpr std::array<PhaseBound, 6> kPhases{{
    {12.5, MonolayerPhase::gaseous, "gaseous"},
    {50, MonolayerPhase::liquidExpanded, "liquid-expanded"},
    {100, MonolayerPhase::liquid, "liquid"},
    {250, MonolayerPhase::liquidCondensed, "liquid-condensed"},
    {1000, MonolayerPhase::condensed, "condensed"},
    {0, MonolayerPhase::solid, "solid"},
}};

}  // namespace

// A modulus of 12.5 is not below the first bound and gives liquidExpanded; 1000 gives solid, and
// so does a value that is not a number.
MonolayerPhase phaseOf(double modulus) {
  for (std::size_t i = 0; i + 1 < kPhases.size(); ++i)
    if (modulus < kPhases[i].below) return kPhases[i].phase;
  return MonolayerPhase::solid;
}

std::string_view phaseName(MonolayerPhase phase) {
  for (const PhaseBound& bound : kPhases)
    if (bound.phase == phase) return bound.name;
  return "";
}

}  // namespace figures
