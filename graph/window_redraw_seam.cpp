// Temporary stand-in until the window painting is merged.
#include "graph/window_redraw.h"

namespace graph {

void redrawWindow(GraphWindow&) {}

}  // namespace graph
