/*
 * Moves the current position through the windows and their curves, and removes entries from both
 * lists. Each list owns its entries forwards through unique_ptr and links backwards with plain
 * pointers, so a removal has to repair the back link, the last pointer and the current pointer by
 * hand. The session's viewRange belongs to the current window and is reloaded from shownRange when
 * a window is switched or removed.
 */
#include "graph/window_switching.h"

#include "graph/curve_display.h"
#include "graph/curve_marks.h"
#include "graph/graph_session.h"
#include "ui/input.h"

namespace graph {

void activateNextWindow() {
  GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  if (window->currentCurve != nullptr) hideChildWindows(*window->currentCurve);
  // With a single window this selects the same one again. The new window is not redrawn here.
  session().windowList->currentWindow =
      window->nextWindow ? window->nextWindow.get() : session().windowList->firstWindow.get();
  session().viewRange = session().windowList->currentWindow->shownRange;
  ui::delayMs(70);
}

void activateNextCurve() {
  GraphWindow* window = currentWindow();
  if (window == nullptr || window->currentCurve == nullptr) return;
  curve::Curve& leaving = *window->currentCurve;
  hideChildWindows(leaving);
  eraseCurveMarks(leaving);
  drawCurve(leaving, 0);
  // A lone curve follows itself: it is drawn as leaving and then again as coming, and so ends up
  // in the current colour.
  window->currentCurve = leaving.nextCurve ? leaving.nextCurve.get() : window->firstCurve.get();
  curve::Curve& coming = *window->currentCurve;
  eraseCurveMarks(coming);
  drawCurve(coming, 14);
  window->currentCurveNumber = coming.curveNumber;
}

void removeCurrentCurve() {
  GraphWindow* window = currentWindow();
  if (window == nullptr || window->currentCurve == nullptr) return;
  curve::Curve& leaving = *window->currentCurve;
  disposeChildWindows(leaving);
  curve::Curve* const before = leaving.prevCurve;
  // The pointer that owns the leaving curve, in the previous curve or in the window, so the first
  // curve needs no separate path.
  std::unique_ptr<curve::Curve>& owner = before ? before->nextCurve : window->firstCurve;
  std::unique_ptr<curve::Curve> removed = std::move(owner);
  // The rest of the list must be moved out first, or destroying the removed curve would destroy
  // its successors too.
  owner = std::move(removed->nextCurve);
  curve::Curve* const after = owner.get();
  if (after != nullptr) after->prevCurve = before;
  // Compared while the curve still exists; it is destroyed on the next line.
  if (window->lastCurve == &leaving) window->lastCurve = before;
  removed.reset();
  // Removing 2 from curves 1, 2, 3 makes 3 current; removing 3 then makes 1 current.
  window->currentCurve = after ? after : before;
  if (window->currentCurve == nullptr) {
    session().newWindowNeeded = true;
  } else {
    window->currentCurveNumber = window->currentCurve->curveNumber;
  }
}

void removeCurrentWindow() {
  GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  // Starting at the first curve, each removal makes its successor current until the window is
  // empty.
  window->currentCurve = window->firstCurve.get();
  while (window->currentCurve != nullptr) removeCurrentCurve();

  GraphWindow* const before = window->previousWindow;
  std::unique_ptr<GraphWindow>& owner =
      before ? before->nextWindow : session().windowList->firstWindow;
  std::unique_ptr<GraphWindow> removed = std::move(owner);
  owner = std::move(removed->nextWindow);
  GraphWindow* const after = owner.get();
  if (after != nullptr) after->previousWindow = before;
  if (session().windowList->lastWindow == window) session().windowList->lastWindow = before;
  removed.reset();

  session().windowList->currentWindow = before ? before : after;
  if (session().windowList->currentWindow != nullptr) {
    session().viewRange = session().windowList->currentWindow->shownRange;
  } else {
    // From here session().windowList is null, so callers have to test it before using it again.
    session().windowList.reset();
    session().noGraphWindows = true;
    session().newWindowNeeded = true;
  }
}

void disposeWindowList() {
  // The list is tested on every pass because removing the last window releases it.
  while (session().windowList != nullptr && session().windowList->firstWindow != nullptr) {
    session().windowList->currentWindow = session().windowList->firstWindow.get();
    removeCurrentWindow();
  }
  // Reached only with a list that held no window from the start.
  if (session().windowList != nullptr) {
    session().windowList.reset();
    session().noGraphWindows = true;
    session().newWindowNeeded = true;
  }
}

}  // namespace graph
