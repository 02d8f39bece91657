#pragma once

#include <optional>

#include "graph/pan_view.h"

namespace graph {

// What a left press does by where it happened: the two corners open the axis quantity
// menus, anywhere else starts the rubber band.
enum class PressArea { yAxisMenu, xAxisMenu, rubberBand };
PressArea pressAreaAt(int x, int y);

// A rubber band released without area is a click: in a margin it pans that way (the right
// and left margins before the top and bottom ones); inside the plot it has no direction and
// makes the next curve current.
std::optional<PanDirection> clickPanAt(int x, int y);

// Whether the pointer has reached the bottom row of the screen, where the main bar lies.
bool onBottomRow(int y);

}  // namespace graph
