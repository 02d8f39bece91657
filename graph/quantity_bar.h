#pragma once

#include <memory>

#include "curve/curve.h"
#include "graph/quantity.h"
#include "ui/field_group.h"

namespace graph {

// Where the coordinate readouts of a curve are shown: a FieldGroup of kind "." at the
// curve's panel position with two fields, the x quantity first and the y quantity second,
// each labelled with its code character. Its title is the name and extension of the curve's
// file, the curve's number in the window and, in brackets, the number of the menu item
// pointed at last (0 until the menus keep it).
std::unique_ptr<ui::FieldGroup> makeQuantityBar(const curve::Curve& curve, QuantityCode x,
                                                QuantityCode y);

}  // namespace graph
