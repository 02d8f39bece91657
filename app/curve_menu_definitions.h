#pragma once

#include <string_view>

#include "graph/axis_menu_definitions.h"
#include "graph/quantity.h"
#include "ui/menu_definition.h"

namespace app {

// The commands of the curve menus' items.
enum class CurveCommand {
  showParameters,
  load,
  calcAx,
  calcAm,
  collapse,
  points,
  kDep,
  closeCurve,
  closeWindow,
  line,
  edit,
  pcx,
};

// The four curve menus: each analysis is offered only on the axes it works on.
enum class CurveMenuKind { ax, kDep, am, general };

// The menu for a window showing x against y whose current curve comes from fileName: A–Π
// gets the Ax menu, Π–ΠA the Am menu, time–S the K dep menu when the curve is a deposition
// run (told by the file's extension), every other pair the general menu.
CurveMenuKind curveMenuKindOf(graph::QuantityCode x, graph::QuantityCode y,
                              std::string_view fileName);

const ui::MenuDefinition& curveMenuDefinition(CurveMenuKind kind);

// Where the pull-down for a right click at (px, py) is anchored on a screen maxX wide: moved
// left so that its widest item ends at maxX, and down so that its top item stays on the screen.
graph::MenuAnchor curveMenuAnchor(const ui::MenuDefinition& definition, int px, int py, int maxX);

}  // namespace app
