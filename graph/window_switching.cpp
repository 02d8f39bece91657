/*
 * Steps through and removes the windows and curves held in windowList. The forward links own their
 * elements, while the previous, last and current pointers are plain, so a removal has to relink
 * the neighbours itself. Larger removals are built from smaller ones: disposeWindowList repeats
 * removeCurrentWindow, which repeats removeCurrentCurve. Callers learn from newWindowNeeded and
 * noGraphWindows what is left.
 */
#include "graph/window_switching.h"

#include "graph/curve_display.h"
#include "graph/graph_state.h"
#include "graph/markers.h"
#include "results/results_tables.h"
#include "ui/input.h"

namespace graph {

void activateNextWindow() {
  GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  if (window->currentCurve != nullptr) hideChildWindows(*window->currentCurve);
  windowList->currentWindow =
      window->nextWindow ? window->nextWindow.get() : windowList->firstWindow.get();
  viewRange = windowList->currentWindow->shownRange;
  ui::delayMs(70);
}

void activateNextCurve() {
  GraphWindow* window = currentWindow();
  if (window == nullptr || window->currentCurve == nullptr) return;
  curve::Curve& leaving = *window->currentCurve;
  hideChildWindows(leaving);
  eraseMarkers(leaving);
  drawCurve(leaving, 0);
  // A lone curve is its own successor: it is drawn as non-current, then again as current. Each
  // drawCurve runs while currentCurve points at the curve being drawn.
  window->currentCurve = leaving.nextCurve ? leaving.nextCurve.get() : window->firstCurve.get();
  curve::Curve& coming = *window->currentCurve;
  eraseMarkers(coming);
  drawCurve(coming, 14);
  // redrawWindow finds the current curve by this number, so it must follow the pointer.
  window->currentCurveNumber = coming.curveNumber;
}

void removeCurrentCurve() {
  GraphWindow* window = currentWindow();
  if (window == nullptr || window->currentCurve == nullptr) return;
  curve::Curve& leaving = *window->currentCurve;
  disposeChildWindows(leaving);
  curve::Curve* const before = leaving.prevCurve;
  // The pointer that owns the leaving curve, so the first curve needs no separate path.
  std::unique_ptr<curve::Curve>& owner = before ? before->nextCurve : window->firstCurve;
  std::unique_ptr<curve::Curve> removed = std::move(owner);
  // The rest of the list is taken out before the curve is freed; otherwise it would be destroyed
  // with it.
  owner = std::move(removed->nextCurve);
  curve::Curve* const after = owner.get();
  if (after != nullptr) after->prevCurve = before;
  if (window->lastCurve == &leaving) window->lastCurve = before;
  removed.reset();
  // Of curves 1, 2 and 3, removing 2 makes 3 current, and removing 3 then makes 1 current.
  window->currentCurve = after ? after : before;
  if (window->currentCurve == nullptr) {
    newWindowNeeded = true;
  } else {
    window->currentCurveNumber = window->currentCurve->curveNumber;
  }
}

void removeCurrentWindow() {
  GraphWindow* window = currentWindow();
  if (window == nullptr) return;
  // Starting at the first curve, each removal moves on to the next until none is left.
  window->currentCurve = window->firstCurve.get();
  while (window->currentCurve != nullptr) removeCurrentCurve();

  GraphWindow* const before = window->previousWindow;
  std::unique_ptr<GraphWindow>& owner = before ? before->nextWindow : windowList->firstWindow;
  std::unique_ptr<GraphWindow> removed = std::move(owner);
  owner = std::move(removed->nextWindow);
  GraphWindow* const after = owner.get();
  if (after != nullptr) after->previousWindow = before;
  if (windowList->lastWindow == window) windowList->lastWindow = before;
  removed.reset();

  windowList->currentWindow = before ? before : after;
  if (windowList->currentWindow != nullptr) {
    viewRange = windowList->currentWindow->shownRange;
  } else {
    // The null list also ends the loop in disposeWindowList.
    windowList.reset();
    noGraphWindows = true;
    newWindowNeeded = true;
  }
}

void disposeWindowList() {
  while (windowList != nullptr && windowList->firstWindow != nullptr) {
    windowList->currentWindow = windowList->firstWindow.get();
    removeCurrentWindow();
  }
  // Reached with a list that held no window from the start, which removeCurrentWindow never got to
  // release.
  if (windowList != nullptr) {
    windowList.reset();
    noGraphWindows = true;
    newWindowNeeded = true;
  }
}

}  // namespace graph
