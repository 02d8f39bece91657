// Temporary stand-ins for the display parts: the child windows, the markers, the curve
// plotting and the results tables replace these definitions when they are built. Until then
// the graph window operations run without drawing anything.
#include "graph/curve_display.h"

namespace graph {

void hideChildWindows(curve::Curve&) {}
void disposeChildWindows(curve::Curve&) {}
void eraseMarkers(curve::Curve&) {}
void drawCurve(curve::Curve&, int) {}
void hideResultTables(curve::Curve&) {}
void showResultTables(curve::Curve&) {}

}  // namespace graph
