#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "analysis/result_entry.h"
#include "curve/curve.h"

namespace studies {

// The screen's Calc Ax and Calc Am from numbers instead of clicks. Each value picks the point a
// click there picks on the unzoomed window: the first recorded point at or left of the area
// (Ax) or at or above the pressure (Am). The pair is then fitted as a stored pick of those two
// points is recomputed when the record is read, over all its points, so the values are the
// ones the results table and `lbtrough info` show; the standard errors come beside them.

// A Calc Ax result: entry holds the picked points and Ax, the compressibility (m/mN), the
// expansion modulus (mN/m) and dΠ/dA (mN/m per Å²) as the table stores them.
struct AxFit {
  analysis::ResultEntry entry;
  // The fitted line's slope dΠ/dA in mN/m per Å² (negative on a compression) and its r².
  double slope = 0;
  double r2 = 1;
  // The standard errors of Ax (Å²) and of the slope; none with only two points.
  std::optional<double> axStdErr;
  std::optional<double> slopeStdErr;
  std::size_t points = 0;
};

// A Calc Am result: entry holds the picked points (Π and their A), Am (Å²), n and r.
struct AmFit {
  analysis::ResultEntry entry;
  // The temperature n was taken at, °C.
  double temperature = 0;
  std::optional<double> amStdErr;
  std::optional<double> nStdErr;
  std::size_t points = 0;
};

// The point a pick at area a (Ax) or pressure p (Am) takes; none when the value lies outside
// the curve's areas or pressures.
std::optional<curve::PointValues> pickAtArea(curve::Curve& curve, double a);
std::optional<curve::PointValues> pickAtPressure(curve::Curve& curve, double p);

// The fit of the pair picked at areas a1 and a2 (in either order), or the reason it cannot be
// made: a value outside the curve, both values picking points of the same area or pressure, a
// stretch the line cannot be fitted to.
std::optional<std::string> fitAx(curve::Curve& curve, double a1, double a2, AxFit& fit);

// The fit of the pair picked at pressures p1 and p2, with n at temperature (°C; the curve's
// subphase temperature unless the caller has another).
std::optional<std::string> fitAm(curve::Curve& curve, double p1, double p2, double temperature,
                                 AmFit& fit);

}  // namespace studies
