#include "graph/graph_interaction.h"

#include "ui/input.h"

namespace graph {

// Zoom, pan and the other graph-window work are not built yet: the loop only lets the click
// that started it go by.
void runGraphInteraction() {
  ui::waitForButtonRelease(ui::mouseState());
}

}  // namespace graph
