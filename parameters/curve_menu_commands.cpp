/*
 * Matches the caption of a chosen menu item and runs its command on the current curve. Commands
 * that change the plot hide the curve's child windows, alter or remove the curve or window, then
 * redraw whatever window is current. The closing commands read the flags of the graph state after
 * each removal to learn whether a window is left to draw.
 */
#include "parameters/curve_menu_commands.h"

#include <utility>

#include "app/shell_state.h"
#include "export/picture_export.h"
#include "filedialog/file_dialog.h"
#include "graph/child_window_list.h"
#include "graph/curve_display.h"
#include "graph/curve_screen.h"
#include "graph/graph_state.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "parameters/curve_menu.h"
#include "parameters/parameter_commands.h"
#include "platform/machine.h"
#include "results/analysis_commands.h"
#include "ui/input.h"

namespace parameters {

namespace {

void showPointer() {
  ui::showPointer(ui::mouseState());
}

// Asks for the current window afresh, since a removal may have changed it; with none, only the
// pointer returns.
void redrawAndShow() {
  if (graph::GraphWindow* window = graph::currentWindow()) graph::redrawWindow(*window);
  showPointer();
}

// Opens at most one 'P' panel per curve. The curve's child window list takes over the panel; when
// none could be built, nothing is registered.
void openParameters(curve::Curve& curve) {
  graph::ChildWindowList* list = graph::childWindowsOf(curve);
  if (list == nullptr || list->isOpen('P')) return;
  if (std::unique_ptr<ui::Button> panel = parameters::openParamPanel()) {
    graph::registerChildWindow(*list, std::move(panel));
  }
}

// The child windows are hidden while the curve still exists, and the reference is not used after
// the removal. If newWindowNeeded is set by then, the window goes too.
void closeCurve(curve::Curve& curve) {
  graph::hideChildWindows(curve);
  graph::removeCurrentCurve();
  if (!graph::newWindowNeeded) {
    redrawAndShow();
    return;
  }
  graph::removeCurrentWindow();
  if (!graph::noGraphWindows) redrawAndShow();
}

void closeWindow(curve::Curve& curve) {
  graph::hideChildWindows(curve);
  graph::removeCurrentWindow();
  if (!graph::noGraphWindows) redrawAndShow();
}

void toggleLine(curve::Curve& curve) {
  curve.pointsOnly = !curve.pointsOnly;
  graph::hideChildWindows(curve);
  redrawAndShow();
}

}  // namespace

void runCurveCommand(std::string_view caption) {
  curve::Curve* curve = graph::currentCurve();
  if (curve == nullptr) return;
  if (caption == "Parameters") {
    openParameters(*curve);
  } else if (caption == "Load") {
    // The free heap is read before the dialog runs, so the baseline does not include what the
    // dialog or the load takes.
    app::shell().memoryBaseline = platform::machine().files.freeHeap();
    filedialog::runFileDialog('L');
  } else if (caption == "Calc Ax") {
    results::openAnalysis(analysis::ResultKind::ax);
  } else if (caption == "Calc Am") {
    results::openAnalysis(analysis::ResultKind::am);
  } else if (caption == "Collapse") {
    results::openAnalysis(analysis::ResultKind::collapse);
  } else if (caption == "Points") {
    results::openAnalysis(analysis::ResultKind::points);
  } else if (caption == "K dep") {
    results::openAnalysis(analysis::ResultKind::deposition);
  } else if (caption == "Close Curve") {
    closeCurve(*curve);
  } else if (caption == "Close Win") {
    closeWindow(*curve);
  } else if (caption == "Line") {
    toggleLine(*curve);
  } else if (caption == "Edit") {
    showPointer();
    parameters::editParameters();
  } else if (caption == "pcx") {
    // The pointer returns only after the export, which therefore starts with it off the screen.
    picture::exportPicture();
    showPointer();
  }
}

}  // namespace parameters
