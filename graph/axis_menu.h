#pragma once

#include "graph/quantity.h"

namespace graph {

// The pop-up menu of quantities for one axis of the current window; a choice installs the
// quantity (chooseQuantity(axis, choice)), fits the axis and redraws the window.
void chooseQuantity(Axis axis);

}  // namespace graph
