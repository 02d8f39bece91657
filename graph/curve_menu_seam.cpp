// TEMPORARY: a stand-in for the curve menu, which is not built yet. The graph interaction
// already calls it on a short right click; the menu replaces this empty definition.
#include "graph/curve_menu.h"

namespace graph {

void runCurveMenu() {}

}  // namespace graph
