#pragma once

#include "analysis/result_entry.h"
#include "results/pick_track.h"

namespace results {

// The fits of a picked pair over the stretch of the curve that the window shows; the points
// the view leaves out take no part (a reload refits over all of them). Both store the result
// in the entry and return true, or return false and leave the entry's values as they were
// when the stretch cannot be fitted (fewer than two distinct x, a zero slope or intercept).

// Calc Ax: the pair is ordered so that point 1 has the larger A (the entry's markers follow
// their points); the points from the first at or left of that A up to the first at or left of
// the smaller one are fitted.
bool fitAx(curve::Curve& curve, analysis::ResultEntry& entry, PlottedPoint p1, PlottedPoint p2,
           const graph::AxisRange& view, const PointPlot& plot);

// Calc Am on Π against G = Π·A·0.01: point 1 gets the smaller Π; the points from the first
// at or above that Π up to the first at or above the larger are fitted, and n is taken at the
// curve's subphase temperature.
bool fitAm(curve::Curve& curve, analysis::ResultEntry& entry, PlottedPoint p1, PlottedPoint p2,
           const graph::AxisRange& view, const PointPlot& plot);

}  // namespace results
