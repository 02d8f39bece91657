#pragma once

#include "curve/curve.h"

namespace graph {

// What the graph window operations need from the display parts (child windows, markers,
// curve plotting, results tables). Until those parts exist, curve_display_seam.cpp gives
// these empty definitions.

// Takes the curve's child windows (its quantityBar, panels and tables) off the screen.
void hideChildWindows(curve::Curve& curve);
// Disposes of the curve's child windows; part of disposing of the curve.
void disposeChildWindows(curve::Curve& curve);
// Takes the analysis markers of the curve off the screen.
void eraseMarkers(curve::Curve& curve);
// Paints one curve of the current window: colour 14 for the current curve, 0 for the others.
void drawCurve(curve::Curve& curve, int colour);
// Takes the curve's results tables off the screen, or puts them back.
void hideResultTables(curve::Curve& curve);
void showResultTables(curve::Curve& curve);

}  // namespace graph
