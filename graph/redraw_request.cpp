#include "graph/redraw_request.h"

namespace graph {

bool redrawRequested = false;

}  // namespace graph
