/*
 * Attaches a new child window list holding the quantity bar to a curve, then stores its parameter
 * window in the curve's screen record.
 */
#include "documents/curve_panels.h"

#include "graph/curve_screen.h"
#include "graph/graph_session.h"
#include "graph/quantity_bar.h"
#include "graph/quantity_functions.h"
#include "parameters/parameter_window.h"

namespace documents {

void buildCurvePanels(curve::Curve& curve) {
  const graph::GraphWindow* window = graph::currentWindow();
  // Without a current window the bar is made with A on x and Π on y.
  const graph::QuantityCode x = window ? window->xQuantity : graph::QuantityCode::area;
  const graph::QuantityCode y = window ? window->yQuantity : graph::QuantityCode::pressure;
  graph::attachChildWindows(
      curve, std::make_unique<graph::ChildWindowList>(graph::makeQuantityBar(curve, x, y)));
  graph::screenOf(curve).parameterWindow =
      parameters::buildParameterWindow(curve, graph::largestArea());
}

}  // namespace documents
