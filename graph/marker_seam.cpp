// Temporary stand-ins for the analysis markers on the plot: drawing and erasing them
// replaces these empty definitions when the markers are built. The redraw and the curve
// plotting already call them where the markers belong.
#include "graph/curve_display.h"
#include "graph/marker_tracking.h"

namespace graph {

void eraseMarkers(curve::Curve&) {}
void drawMarkers(curve::Curve&, bool) {}
// TEMPORARY: the graph interaction already calls this where the markers follow the pointer.
void trackMarkers() {}

}  // namespace graph
