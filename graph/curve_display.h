#pragma once

#include "curve/curve.h"

namespace graph {

// What the graph window operations need from the display parts: the curve's child
// windows, its plotting, its analysis markers and its results tables.

// Takes the curve's child windows (its quantityBar, panels and tables) off the screen, or
// puts them back (curve_screen.cpp).
void hideChildWindows(curve::Curve& curve);
void showChildWindows(curve::Curve& curve);
// Disposes of the curve's child windows; part of disposing of the curve.
void disposeChildWindows(curve::Curve& curve);
// Paints one curve of the current window: colour 14 for the current curve, 0 for the others
// (curve_plot.cpp).
void drawCurve(curve::Curve& curve, int colour);

}  // namespace graph
