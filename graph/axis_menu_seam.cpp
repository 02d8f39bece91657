// TEMPORARY: a stand-in for the axis quantity menu, which is not built yet. The graph
// interaction already calls it from the two axis corners; the menu replaces this empty
// definition.
#include "graph/axis_menu.h"

namespace graph {

void chooseQuantity(Axis) {}

}  // namespace graph
