#include "graph/markers.h"

namespace graph {

// Not built yet: the redraw, the plotting and the pointer loop already call these where the
// markers belong.
void drawMarkers(curve::Curve&, bool) {}
void eraseMarkers(curve::Curve&) {}
void trackMarkers() {}

}  // namespace graph
