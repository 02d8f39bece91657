/*
 * Carries out the command picked by its caption on the current curve; without a current curve
 * nothing runs, not even "Load". Closing a curve or window and switching the line style take the
 * child windows off first, then change the state, redraw and show the pointer. The redraw is left
 * out once noGraphWindows is set.
 */
#include "graph/curve_menu_commands.h"

#include <utility>

#include "graph/analysis_commands.h"
#include "graph/child_window_list.h"
#include "graph/curve_child_windows.h"
#include "graph/curve_display.h"
#include "graph/curve_menu.h"
#include "graph/graph_state.h"
#include "graph/parameter_commands.h"
#include "graph/picture_export.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "ui/input.h"

namespace graph {

namespace {

// A static inside the function is built on first use, so a loader can be installed even during
// another file's static initialisation.
std::function<void()>& curveLoader() {
  static std::function<void()> loader;
  return loader;
}

void showPointer() {
  ui::showPointer(ui::mouseState());
}

void redrawAndShow() {
  if (GraphWindow* window = currentWindow()) redrawWindow(*window);
  showPointer();
}

void openParameters(curve::Curve& curve) {
  ChildWindowList* list = childWindowsOf(curve);
  // One panel of kind 'P' at a time: picking the command again while it is open does nothing.
  if (list == nullptr || list->isOpen('P')) return;
  if (std::unique_ptr<ui::Button> panel = openParamPanel()) {
    registerChildWindow(*list, std::move(panel));
  }
}

void closeCurve(curve::Curve& curve) {
  hideChildWindows(curve);
  removeCurrentCurve();
  // newWindowNeeded set here means the window has lost its last curve, so the window goes too. The
  // curve reference is not used after the removal.
  if (!newWindowNeeded) {
    redrawAndShow();
    return;
  }
  removeCurrentWindow();
  if (!noGraphWindows) redrawAndShow();
}

void closeWindow(curve::Curve& curve) {
  hideChildWindows(curve);
  removeCurrentWindow();
  if (!noGraphWindows) redrawAndShow();
}

void toggleLine(curve::Curve& curve) {
  curve.pointsOnly = !curve.pointsOnly;
  hideChildWindows(curve);
  redrawAndShow();
}

}  // namespace

void setCurveLoader(std::function<void()> loader) {
  curveLoader() = std::move(loader);
}

void runCurveCommand(std::string_view caption) {
  curve::Curve* curve = currentCurve();
  if (curve == nullptr) return;
  if (caption == "Parameters") {
    openParameters(*curve);
  } else if (caption == "Load") {
    // Calling an empty std::function would throw, hence the test.
    if (curveLoader()) curveLoader()();
  } else if (caption == "Calc Ax") {
    openAnalysis('A');
  } else if (caption == "Calc Am") {
    openAnalysis('G');
  } else if (caption == "Collapse") {
    openAnalysis('O');
  } else if (caption == "Points") {
    openAnalysis('N');
  } else if (caption == "K dep") {
    openAnalysis('D');
  } else if (caption == "Close Curve") {
    closeCurve(*curve);
  } else if (caption == "Close Win") {
    closeWindow(*curve);
  } else if (caption == "Line") {
    toggleLine(*curve);
  } else if (caption == "Edit") {
    showPointer();
    editParameters();
  } else if (caption == "pcx") {
    exportPicture();
    showPointer();
  }
}

}  // namespace graph
