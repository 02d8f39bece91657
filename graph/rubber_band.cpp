/*
 * Follows a drag with an XOR rectangle and then acts on its shape: an area zooms the view,
 * anything flat counts as a click that pans or changes the curve. The outline is still on the
 * screen when the drag ends, so each outcome has to remove it, the zoom by a full redraw and the
 * click by a second XOR.
 */
#include "graph/rubber_band.h"

#include "graph/axis_fit.h"
#include "graph/graph_hot_areas.h"
#include "graph/graph_session.h"
#include "graph/pointer_values.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "graph/zoom_range.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/pointer_hidden.h"

namespace graph {

namespace {

using ui::mouse;

// Drawing the same rectangle twice restores the screen. The horizontal lines stop one pixel short
// of the corners, for g 10 and m 20 covering 11 to 19, because a corner inverted by both lines
// would cancel out.
void xorOutline(const ZoomRectangle& r) {
  ui::xorHLine(r.g + 1, r.m - 1, r.h);
  ui::xorHLine(r.g + 1, r.m - 1, r.l);
  ui::xorVLine(r.h, r.l, r.g);
  ui::xorVLine(r.h, r.l, r.m);
}

ZoomRectangle followPointer(int cx, int cy) {
  const PlotPixel start = clampToPlot(cx, cy);
  ZoomRectangle r{start.x, start.y, start.x, start.y};
  // The raw pointer position is compared, not the clamped one, so nothing is drawn until the
  // pointer moves.
  int lastX = cx;
  int lastY = cy;
  while ((ui::buttonsHeld(mouse()) & 1) != 0) {
    const int x = ui::pointerX(mouse());
    const int y = ui::pointerY(mouse());
    if (x == lastX && y == lastY) {
      ui::waitForInput();
      continue;
    }
    lastX = x;
    lastY = y;
    const ui::PointerHidden pointerHidden;
    // The old outline must come off before r changes, since only the same coordinates erase it.
    xorOutline(r);
    const PlotPixel corner = clampToPlot(x, y);
    r.m = corner.x;
    r.l = corner.y;
    xorOutline(r);
  }
  return r;
}

void zoom(const ZoomRectangle& r) {
  GraphWindow& window = *currentWindow();
  window.zoomBackRange = session().viewRange;
  window.zoomSaved = true;
  // The rectangle was drawn against the old view, so its limits are worked out before the axes are
  // fitted.
  const AxisRange zoomed = zoomedRange(r, session().viewRange);
  fitXAxis(zoomed.xMax, zoomed.xMin);
  fitYAxis(zoomed.yMax, zoomed.yMin);
  window.shownRange = session().viewRange;
  ui::hidePointer(mouse());
  redrawCurrentWindow();
}

void click(int cx, int cy) {
  GraphWindow& window = *currentWindow();
  if (const std::optional<PanDirection> pan = clickPanAt(cx, cy)) {
    session().viewRange =
        pannedView(session().viewRange, window.autoRange, window.xStep, window.yStep, *pan);
    ui::hidePointer(mouse());
    redrawCurrentWindow();
    return;
  }
  const ui::PointerHidden pointerHidden;
  activateNextCurve();
}

}  // namespace

void runRubberBand(int cx, int cy) {
  const ZoomRectangle r = followPointer(cx, cy);
  if (currentWindow() == nullptr) return;
  if (r.hasArea()) {
    zoom(r);
    return;
  }
  // A flat rectangle can leave a pixel or two of its outline; the click takes them off.
  ui::hidePointer(mouse());
  xorOutline(r);
  // The press point decides between panning and changing the curve, not the point of release.
  click(cx, cy);
}

}  // namespace graph
