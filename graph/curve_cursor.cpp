/*
 * Builds the cross-hair's two bar images and XORs them on and off the screen. createCurveCursor
 * has to run before the first draw, and a draw has to be erased before the next, because only the
 * latest position is remembered.
 */
#include "graph/curve_cursor.h"

#include "graph/graph_session.h"

#include "platform/machine.h"
#include "ui/input.h"

namespace graph {

namespace {

void putBars(int x, int y) {
  platform::Graphics& g = platform::machine().graphics;
  ui::hidePointer(ui::mouseState());
  g.putImage(x - 4, y, session().curveCursor.horizontalBar, platform::PutOperation::kXor);
  g.putImage(x, y - 4, session().curveCursor.verticalBar, platform::PutOperation::kXor);
}

}  // namespace

void createCurveCursor(int colour) {
  platform::Graphics& g = platform::machine().graphics;
  g.setLineStyle(platform::LineStyle::kSolid, platform::LineThickness::kThick);
  g.setColor(colour);
  // The smallest centre that keeps both bars on the page: they run from 0 to 9.
  const int x = 4;
  const int y = 4;
  g.line(x - 4, y, x + 5, y + 1);
  g.line(x, y - 4, x + 1, y + 5);
  session().curveCursor.horizontalBar = g.getImage(x - 4, y, x + 5, y + 1);
  session().curveCursor.verticalBar = g.getImage(x, y - 4, x + 1, y + 5);
  session().curveCursor.x = static_cast<std::int16_t>(x);
  session().curveCursor.y = static_cast<std::int16_t>(y);
  // Everything drawn later expects thin lines.
  g.setLineStyle(platform::LineStyle::kSolid, platform::LineThickness::kNormal);
}

void drawCurveCursor() {
  putBars(session().curveCursor.x, session().curveCursor.y);
  session().curveCursor.drawnX = session().curveCursor.x;
  session().curveCursor.drawnY = session().curveCursor.y;
  session().curveCursor.drawn = true;
}

void eraseCurveCursor() {
  if (!session().curveCursor.drawn) return;
  // Uses the drawn position because the caller may have changed x since: drawn at 100 and moved to
  // 120, it is removed at 100.
  putBars(session().curveCursor.drawnX, session().curveCursor.drawnY);
  session().curveCursor.drawn = false;
}

}  // namespace graph
