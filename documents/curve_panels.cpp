#include "documents/curve_panels.h"

#include "graph/curve_screen.h"
#include "graph/graph_state.h"
#include "graph/quantity_bar.h"

namespace documents {

// The parameter window is not built yet; the quantityBar and the child window list are.
void buildCurvePanels(curve::Curve& curve) {
  const graph::GraphWindow* window = graph::currentWindow();
  const graph::QuantityCode x = window ? window->xQuantity : graph::QuantityCode::area;
  const graph::QuantityCode y = window ? window->yQuantity : graph::QuantityCode::pressure;
  graph::attachChildWindows(
      curve, std::make_unique<graph::ChildWindowList>(graph::makeQuantityBar(curve, x, y)));
}

}  // namespace documents
