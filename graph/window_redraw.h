#pragma once

#include "graph/graph_window.h"

namespace graph {

// Repaints the current window over the whole screen: the markers of its curves come off,
// then the background (cyan plot, grey margins, dark-grey frame and white edges; in
// printMode white with a black frame), the x and y axes, every other curve in list order
// in black and the current curve last in yellow, which puts its child windows back. The
// caller takes the current curve's child windows off first.
void redrawWindow(GraphWindow& window);
// Takes the current curve's child windows off, redraws the current window (which puts them
// back) and shows the pointer.
void redrawCurrentWindow();

}  // namespace graph
