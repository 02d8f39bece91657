/*
 * Draws and erases the analysis cross-hair by XOR. createCurveCursor must run first, since it
 * captures the two bar images. One drawn position is remembered, so a cross-hair has to be erased
 * before it is drawn elsewhere.
 */
#include "graph/curve_cursor.h"

#include "platform/machine.h"
#include "ui/input.h"

namespace graph {

CurveCursor curveCursor;

namespace {

// Leaves the mouse pointer hidden; showing it again is up to the caller.
void putBars(int x, int y) {
  platform::Graphics& g = platform::machine().graphics;
  ui::hidePointer(ui::mouseState());
  g.putImage(x - 4, y, curveCursor.horizontalBar, platform::PutOperation::kXor);
  g.putImage(x, y - 4, curveCursor.verticalBar, platform::PutOperation::kXor);
}

}  // namespace

void createCurveCursor(int colour) {
  platform::Graphics& g = platform::machine().graphics;
  g.setLineStyle(platform::LineStyle::kSolid, platform::LineThickness::kThick);
  g.setColor(colour);
  const int x = 4;
  const int y = 4;
  g.line(x - 4, y, x + 5, y + 1);
  g.line(x, y - 4, x + 1, y + 5);
  curveCursor.horizontalBar = g.getImage(x - 4, y, x + 5, y + 1);
  curveCursor.verticalBar = g.getImage(x, y - 4, x + 1, y + 5);
  curveCursor.x = static_cast<std::int16_t>(x);
  curveCursor.y = static_cast<std::int16_t>(y);
  // Everything drawn later expects thin lines.
  g.setLineStyle(platform::LineStyle::kSolid, platform::LineThickness::kNormal);
}

void drawCurveCursor() {
  putBars(curveCursor.x, curveCursor.y);
  curveCursor.drawnX = curveCursor.x;
  curveCursor.drawnY = curveCursor.y;
  curveCursor.drawn = true;
}

void eraseCurveCursor() {
  // Without a cross-hair on the screen, the XOR would paint one instead of removing it.
  if (!curveCursor.drawn) return;
  putBars(curveCursor.drawnX, curveCursor.drawnY);
  curveCursor.drawn = false;
}

}  // namespace graph
