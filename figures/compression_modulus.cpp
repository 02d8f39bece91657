/*
 * Computes the compression modulus along an isotherm and names the monolayer phase it points to.
 * compressionPart first reduces the recording to points of strictly falling area, which the slopes
 * rely on; compressionModulus then turns fitted slopes into moduli, from which modulusMaximum
 * picks the peak. phaseOf and phaseName read one shared table of bounds.
 */
#include "figures/compression_modulus.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "figures/local_fit.h"

namespace figures {

std::vector<curve::PointValues> compressionPart(std::span<const curve::PointValues> points) {
  std::vector<curve::PointValues> part;
  for (const curve::PointValues& point : points) {
    if (std::isnan(point.area) || std::isnan(point.pressure)) continue;
    // Compared with the last point kept, not the last one recorded. Areas 30, 28, 28, 27, 29, 25
    // give 30, 28, 27: the repeat is skipped, and 29 ends the part although 25 would fall again.
    if (!part.empty() && point.area > part.back().area) break;
    if (part.empty() || point.area < part.back().area) part.push_back(point);
  }
  const auto highest = std::max_element(part.begin(), part.end(), [](const auto& a, const auto& b) {
    return a.pressure < b.pressure;
  });
  // Of equal maxima the first counts, so pressures 10, 40, 40, 35 keep only 10 and 40. The check
  // matters for an empty part, where there is no element to step past.
  if (highest != part.end()) part.erase(highest + 1, part.end());
  return part;
}

std::vector<ModulusPoint> compressionModulus(std::span<const curve::PointValues> points,
                                             int smoothWindow) {
  const std::vector<curve::PointValues> part = compressionPart(points);
  if (part.size() < 2) return {};
  std::vector<double> area(part.size());
  std::vector<double> pressure(part.size());
  for (std::size_t i = 0; i < part.size(); ++i) {
    area[i] = part[i].area;
    pressure[i] = part[i].pressure;
  }
  const std::vector<FittedPoint> fitted = smoothWindow >= 3
                                              ? quadraticFit(area, pressure, smoothWindow)
                                              : centralDifferences(area, pressure);
  std::vector<ModulusPoint> curve(part.size());
  // Pressure rises as area falls, so the slope is negative and the minus sign makes the modulus
  // positive: area 50 with slope -2 gives 100.
  for (std::size_t i = 0; i < part.size(); ++i)
    curve[i] = {part[i], fitted[i].value, -area[i] * fitted[i].slope};
  return curve;
}

std::optional<ModulusPoint> modulusMaximum(std::span<const ModulusPoint> curve) {
  const auto highest =
      std::max_element(curve.begin(), curve.end(),
                       [](const auto& a, const auto& b) { return a.modulus < b.modulus; });
  if (highest == curve.end()) return std::nullopt;
  return *highest;
}

namespace {

struct PhaseBound {
  double below;
  MonolayerPhase phase;
  std::string_view name;
};

// Rows must stay in rising order, because the first bound above the modulus wins. The last row's 0
// is never compared; the row is there for its name.
constexpr std::array<PhaseBound, 6> kPhases{{
    {12.5, MonolayerPhase::gaseous, "gaseous"},
    {50, MonolayerPhase::liquidExpanded, "liquid-expanded"},
    {100, MonolayerPhase::liquid, "liquid"},
    {250, MonolayerPhase::liquidCondensed, "liquid-condensed"},
    {1000, MonolayerPhase::condensed, "condensed"},
    {0, MonolayerPhase::solid, "solid"},
}};

}  // namespace

MonolayerPhase phaseOf(double modulus) {
  // Stops before the last row. The comparison is strict, so a modulus of exactly 100 is passed on
  // to liquid-condensed.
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
