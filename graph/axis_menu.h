#pragma once

#include "graph/quantity.h"

namespace graph {

// The pop-up menu of quantities for one axis of the current window, chosen by the current
// curve's kind. A choice installs the quantity (chooseQuantity(axis, choice)), fits the axis
// to all curves, relabels every curve's quantityBar and redraws the window; Esc relabels and
// redraws with the quantities unchanged. A click beside the menu, or a key while the left
// button is held, closes it and changes nothing.
void chooseQuantity(Axis axis);

}  // namespace graph
