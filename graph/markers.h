#pragma once

#include "curve/curve.h"

namespace graph {

// The analysis markers of the curve's open results tables on the plot.

// Draws the markers, in their active colours or not.
void drawMarkers(curve::Curve& curve, bool active);
// Takes the markers of the curve off the screen.
void eraseMarkers(curve::Curve& curve);
// Lets the markers of the current curve react to the pointer: highlighted while it rests on
// one, dragged along the curve with the left button. Called on every pass of the graph
// window's pointer loop.
void trackMarkers();

}  // namespace graph
