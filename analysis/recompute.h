#pragma once

#include "curve/curve.h"

namespace analysis {

// The stretch an Ax entry with areas xL ≤ xR is fitted over: every point, in recording order,
// with xL ≤ A ≤ xR, up to the first whose A is at most xL. visit(block, index) is called for
// each; returns whether such a closing point was met (otherwise nothing may be fitted).
template <class Visit>
bool walkAxStretch(curve::Curve& curve, float xL, float xR, Visit&& visit) {
  return curve::walkPoints(curve, [&](const curve::PointBlock& block, int i) {
    const float x = block.area[static_cast<std::size_t>(i)];
    // Written as the range it accepts, so that a point without a number (NaN) stays out.
    if (!(x >= xL && x <= xR)) return false;
    visit(block, i);
    return !(x > xL);
  });
}

// The same for an Am entry with pressures xL ≤ xH: the points with xL ≤ Π ≤ xH up to the first
// whose Π is at least xH.
template <class Visit>
bool walkAmStretch(curve::Curve& curve, float xL, float xH, Visit&& visit) {
  return curve::walkPoints(curve, [&](const curve::PointBlock& block, int i) {
    const float x = block.pressure[static_cast<std::size_t>(i)];
    if (!(x >= xL && x <= xH)) return false;
    visit(block, i);
    return !(x < xH);
  });
}

// Recomputes every Calc Ax entry of the curve from its stored points, over all the curve's
// points (no view limits): each entry is ordered so that point 1 has the larger A, and the
// points with A between the two are fitted, up to the first point whose A equals the smaller.
// Nothing happens unless the list holds results; an entry whose stretch cannot be
// fitted keeps its values.
void recomputeAx(curve::Curve& curve);
// The same for the Calc Am entries: ordered so that point 1 has the smaller Π, fitted over the
// points with Π between the two up to the first whose Π equals the larger, at the curve's
// subphase temperature.
void recomputeAm(curve::Curve& curve);
// Recomputes dS and Kdep of every stroke of a deposition curve: each stroke is ordered so that
// point 1 has the larger area; a stroke whose end area is 0 keeps its typed values.
void recomputeDeposition(curve::Curve& curve);

}  // namespace analysis
