/*
 * Builds new curves and windows and links them in. Both window functions take a window with its
 * initial quantities from newWindow, place it in a list and hand it to appendCurve for its first
 * curve. Ownership runs forward through the first and next pointers; the last, current and
 * previous ones only refer to what those own. The session's currentPath must be set beforehand, as
 * the quantities and the curve are made from it.
 */
#include "graph/curve_setup.h"

#include "graph/curve_display.h"
#include "graph/graph_session.h"
#include "graph/quantity_choice.h"
#include "graph/window_switching.h"

namespace graph {

namespace {

std::unique_ptr<GraphWindow> newWindow() {
  auto window = std::make_unique<GraphWindow>();
  installInitialQuantities(*window, graph::session().currentPath);
  return window;
}

}  // namespace

curve::Curve& appendCurve(GraphWindow& window) {
  auto made = std::make_unique<curve::Curve>(graph::session().currentPath);
  curve::Curve& curve = *made;
  if (window.lastCurve == nullptr) {
    window.firstCurve = std::move(made);
  } else {
    curve.prevCurve = window.lastCurve;
    window.lastCurve->nextCurve = std::move(made);
  }
  window.lastCurve = &curve;
  window.currentCurve = &curve;
  ++window.curveCount;
  // The count is raised first, so a window that counted two curves gives the new one number 3.
  curve.curveNumber = window.curveCount;
  window.currentCurveNumber = curve.curveNumber;
  return curve;
}

curve::Curve& newWindowWithCurve() {
  // A list still open is disposed of window by window, as closing it would.
  if (session().windowList != nullptr) disposeWindowList();
  session().windowList = std::make_unique<WindowList>();
  session().windowList->firstWindow = newWindow();
  GraphWindow& window = *session().windowList->firstWindow;
  window.windowNumber = 1;
  window.zoomSaved = true;
  session().windowList->lastWindow = session().windowList->currentWindow = &window;
  return appendCurve(window);
}

curve::Curve& appendWindowWithCurve(WindowList& list) {
  // This comes before currentWindow moves on, since the old curve is reached through it.
  if (list.currentWindow != nullptr && list.currentWindow->currentCurve != nullptr) {
    hideChildWindows(*list.currentWindow->currentCurve);
  }
  std::unique_ptr<GraphWindow> made = newWindow();
  GraphWindow& window = *made;
  if (list.lastWindow == nullptr) {
    window.windowNumber = 1;
    window.zoomSaved = true;
    list.firstWindow = std::move(made);
  } else {
    // The number follows the last window's own, not a count: after windows 1 and 4 comes 5.
    window.windowNumber = static_cast<std::uint8_t>(list.lastWindow->windowNumber + 1);
    window.previousWindow = list.lastWindow;
    list.lastWindow->nextWindow = std::move(made);
  }
  list.lastWindow = list.currentWindow = &window;
  return appendCurve(window);
}

}  // namespace graph
