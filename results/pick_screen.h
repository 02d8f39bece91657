#pragma once

#include "graph/graph_window.h"
#include "results/pick_track.h"
#include "ui/input.h"

namespace results {

// What the pick modes share on the screen: the plotted values of the current window, the
// cross-hair with the value readout, and the mouse.

// The window's plotted x and y of a point of its current curve: its transforms applied, with
// the curve's cursorBlock and pointIndex on the point (the Π·A transform reads them).
PointPlot windowPlot(curve::Curve& curve, const graph::GraphWindow& window);

// Moves the cross-hair to the pixel of the plotted values and shows them in the curve's
// value readout (x first, then y).
void showPickCursor(curve::Curve& curve, const graph::GraphWindow& window, float x, float y);

// The mouse of the running program.
ui::MouseState& pickMouse();
bool leftButtonDown();
bool rightButtonDown();
// Leaving a pick mode on the right button: the cross-hair comes off, and the button is let go
// before the graph's own loop sees it (which would open the curve menu again).
void endPick();

}  // namespace results
