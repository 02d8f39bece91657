#pragma once

namespace graph {

// Lets the analysis markers of the current curve react to the pointer: highlighted while it
// rests on one, dragged along the curve with the left button. Called on every pass of the
// graph window's pointer loop.
void trackMarkers();

}  // namespace graph
