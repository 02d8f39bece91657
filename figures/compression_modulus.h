#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "curve/point_block.h"

namespace figures {

// The compression part of an isotherm: its points in recording order while the area falls.
// A point whose area is not below the last one kept (the barrier standing) is passed over, and so
// is a point without a number; the first point whose area is above it (the barrier turning back)
// ends the part; the points after the part's pressure maximum (the fall after a collapse) are
// left out.
std::vector<curve::PointValues> compressionPart(std::span<const curve::PointValues> points);

// One point of the compression modulus curve: the point as recorded, the pressure the
// modulus belongs to (the smoothed one when smoothing) and Cs⁻¹ = −A·dΠ/dA in mN/m.
struct ModulusPoint {
  curve::PointValues point;
  double pressure = 0;
  double modulus = 0;
};

// No smoothing: dΠ/dA by central differences on the points (one-sided at the two ends).
inline constexpr int kNoSmoothing = 0;

// The modulus along the compression part; none when the part has fewer than two points, which
// give no slope. With smoothWindow (odd, at least 3) Π and dΠ/dA are
// those of the Savitzky–Golay fit of that order (2 to 4) over that many points centred on each
// point.
std::vector<ModulusPoint> compressionModulus(std::span<const curve::PointValues> points,
                                             int smoothWindow, int order = 2);

// The largest modulus where Π is at least pressureMin (the first of equal ones), and whether it
// lies at the first or last point of that stretch, where it may be no peak at all.
struct ModulusPeak {
  ModulusPoint point;
  bool atEdge = false;
};
std::optional<ModulusPeak> modulusMaximum(std::span<const ModulusPoint> curve, double pressureMin);

// The area at which Π rises above pressure for good: read on the compression part's last
// segment that reaches pressure, when later points all lie above it. None when the part
// starts above the pressure or never ends above it.
std::optional<double> liftOffArea(std::span<const curve::PointValues> part, double pressure);

// What `lbtrough modulus` asks and finds for one isotherm.
struct ModulusRequest {
  int smoothWindow = kNoSmoothing;
  int order = 2;
  double pressureMin = 1;
  double liftOffPressure = 0.5;
};
struct ModulusResult {
  std::vector<ModulusPoint> points;
  std::optional<ModulusPeak> peak;
  std::optional<double> liftOffArea;
};
ModulusResult analyseModulus(std::span<const curve::PointValues> points,
                             const ModulusRequest& request);

// The state of a monolayer by its modulus in mN/m: below 12.5 gaseous, then liquid-expanded up
// to 50, liquid up to 100, liquid-condensed up to 250, condensed up to 1000, solid above. A
// bound belongs to the phase above it.
enum class MonolayerPhase { gaseous, liquidExpanded, liquid, liquidCondensed, condensed, solid };
MonolayerPhase phaseOf(double modulus);
std::string_view phaseName(MonolayerPhase phase);

}  // namespace figures
