#pragma once

#include <memory>
#include <string>

#include "curve/curve.h"
#include "graph/graph_window.h"
#include "graph/quantity.h"
#include "ui/field_group.h"

namespace graph {

// Where the coordinate readouts of a curve are shown: a FieldGroup of kind "." at the
// curve's panel position with two fields, the x quantity first and the y quantity second,
// each labelled with its quantity's name. Its title is the name and extension of the curve's
// file, the curve's number in the window and, in brackets, the number of the menu item
// pointed at last (0 until the menus keep it).
std::unique_ptr<ui::FieldGroup> makeQuantityBar(const curve::Curve& curve, QuantityCode x,
                                                QuantityCode y);

// The name of an axis quantity on the quantityBar: "S/So" and "Π/Πo" for trough area and
// pressure relative to their references, "ΠA" for the product, "T, C" for temperature,
// otherwise the code character.
std::string quantityName(QuantityCode code, bool relative);

// Labels the bar's two fields with the names of the window's x and y quantities.
void labelQuantityBar(ui::FieldGroup& bar, const GraphWindow& window);

}  // namespace graph
