#pragma once

#include <memory>
#include <string>

#include "curve/curve.h"
#include "graph/quantity.h"
#include "ui/field_group.h"

namespace graph {

// Where the coordinate readouts of a curve are shown: a FieldGroup of kind "." at the
// curve's panel position with two fields, the x quantity first and the y quantity second,
// each labelled with its code character.
inline constexpr int kQuantityBarLabelChars = 5;
inline constexpr int kQuantityBarValueChars = 9;
inline constexpr int kQuantityBarDecimals = 2;

// The bar's title: name and extension of the curve's file, its number in the window and,
// in brackets, the number of the menu item pointed at last (0 until the menus keep it).
std::string quantityBarTitle(const curve::Curve& curve);
std::unique_ptr<ui::FieldGroup> makeQuantityBar(const curve::Curve& curve, QuantityCode x,
                                                QuantityCode y);

}  // namespace graph
