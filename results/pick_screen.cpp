/*
 * Links the pick modes to the screen and mouse: it turns curve points into plotted values, moves
 * the cross-hair with its readout, and polls the buttons. The cross-hair's pixel lives in the
 * graph session, so it must be erased before that position changes and drawn afterwards.
 */
#include "results/pick_screen.h"

#include "graph/curve_cursor.h"
#include "graph/curve_screen.h"
#include "graph/graph_session.h"
#include "graph/pixel_mapping.h"
#include "graph/readout.h"
#include "ui/input.h"

namespace results {

PointPlot windowPlot(curve::Curve& curve, const graph::GraphWindow& window) {
  return [&curve, &window](const PointRef& at) -> std::optional<PlottedPoint> {
    const curve::PointBlock& block = *at.block;
    if (block.xColumn == nullptr || block.yColumn == nullptr) return std::nullopt;
    // Set before the transforms run, because they may read the point from here instead of from
    // their argument.
    curve.cursorBlock = at.block;
    graph::session().pointIndex = static_cast<std::int16_t>(at.index);
    const auto k = static_cast<std::size_t>(at.index);
    return PlottedPoint{at, window.xTransform(block.xColumn[k]),
                        window.yTransform(block.yColumn[k])};
  };
}

void showPickCursor(curve::Curve& curve, const graph::GraphWindow& window, float x, float y) {
  const graph::AxisRange& v = graph::session().viewRange;
  graph::eraseCurveCursor();
  graph::session().curveCursor.x =
      graph::toPixelX(x, v.xMax - v.xMin, v.xMin, graph::session().plotWidth);
  graph::session().curveCursor.y =
      graph::toPixelY(y, v.yMax - v.yMin, v.yMin, graph::session().plotHeight);
  graph::drawCurveCursor();
  graph::ChildWindowList* list = graph::childWindowsOf(curve);
  // The cross-hair has already moved; only the readout is skipped when its bar is absent or not
  // drawn.
  if (list == nullptr || !list->quantityBar().drawn) return;
  ui::FieldGroup& bar = list->quantityBar();
  // Back to the first field, so that x and then y land in their own fields.
  bar.cursor = &bar.first();
  graph::readoutValue(x, window.xQuantity, false, bar);
  graph::readoutValue(y, window.yQuantity, false, bar);
}

ui::MouseState& pickMouse() {
  return ui::mouseState();
}

bool leftButtonDown() {
  return (ui::buttonsHeld(pickMouse()) & 1) != 0;
}

bool rightButtonDown() {
  return (ui::buttonsHeld(pickMouse()) & 2) != 0;
}

void endPick() {
  graph::eraseCurveCursor();
  ui::delayMs(50);
  ui::waitForButtonRelease(pickMouse());
}

}  // namespace results
