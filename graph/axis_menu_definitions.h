#pragma once

#include <string_view>

#include "graph/quantity.h"
#include "ui/menu_definition.h"

namespace graph {

// The four quantity menus, one per kind of curve.
enum class AxisMenuKind { isotherm, pressureTime, hysteresis, general };

// The menu for a window whose current curve comes from fileName: isotherms, pressure–time
// and hysteresis records have their own, every other kind (depositions, text files) the
// general one. Told by the extension.
AxisMenuKind axisMenuKindOf(std::string_view fileName);

const ui::MenuDefinition& axisMenuDefinition(AxisMenuKind kind);

struct MenuAnchor {
  int x = 0;
  int y = 0;
  bool operator==(const MenuAnchor&) const = default;
};

// Where the pull-down of an axis is anchored: the y menus sit in the left margin, each at the
// row that keeps its top item in the top-left corner; the x menus in the bottom-right corner.
MenuAnchor axisMenuAnchor(AxisMenuKind kind, Axis axis);

}  // namespace graph
