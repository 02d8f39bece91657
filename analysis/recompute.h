#pragma once

#include "curve/curve.h"

namespace analysis {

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
