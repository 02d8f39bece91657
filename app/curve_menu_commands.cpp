/*
 * Carries out the curve menu's commands on the current curve, through a helper here or the module
 * that does the work. Both closing commands keep one order: ask about unsaved changes, hide the
 * child windows, remove, then redraw only if a graph window is left. The removals report through
 * flags in the graph session, so those are read afterwards.
 */
#include "app/curve_menu_commands.h"

#include <utility>

#include "app/curve_menu.h"
#include "app/file_dialog_command.h"
#include "app/shell_state.h"
#include "app/unsaved_changes.h"
#include "export/picture_export.h"
#include "graph/child_window_list.h"
#include "graph/curve_display.h"
#include "graph/curve_screen.h"
#include "graph/graph_session.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "parameters/parameter_commands.h"
#include "platform/machine.h"
#include "results/analysis_commands.h"
#include "ui/input.h"

namespace app {

namespace {

void showPointer() {
  ui::showPointer(ui::mouseState());
}

void redrawAndShow() {
  if (graph::GraphWindow* window = graph::currentWindow()) graph::redrawWindow(*window);
  showPointer();
}

void openParameters(curve::Curve& curve) {
  graph::ChildWindowList* list = graph::childWindowsOf(curve);
  // A panel already open under 'P' is kept, so choosing the command twice does not add a second
  // one.
  if (list == nullptr || list->isOpen('P')) return;
  // A null panel registers nothing; otherwise ownership moves to the curve's child window list.
  if (std::unique_ptr<ui::Button> panel = parameters::openParamPanel(shell().startDirectoryText)) {
    graph::registerChildWindow(*list, std::move(panel));
  }
}

void closeCurve(curve::Curve& curve) {
  // Asked before anything changes: on refusal the curve and its child windows stay, and just the
  // pointer comes back.
  if (!mayDropCurves(currentCurveOnly())) return showPointer();
  graph::hideChildWindows(curve);
  graph::removeCurrentCurve();
  // The flag tells that the window lost its last curve. With two curves one remains and the window
  // is redrawn; with a single curve the emptied window is removed as well.
  if (!graph::session().newWindowNeeded) {
    redrawAndShow();
    return;
  }
  graph::removeCurrentWindow();
  if (!graph::session().noGraphWindows) redrawAndShow();
}

void closeWindow(curve::Curve& curve) {
  // The question covers the curves of the whole window, since they all go with it, not just the
  // current one.
  if (!mayDropCurves(currentWindowCurves())) return showPointer();
  graph::hideChildWindows(curve);
  graph::removeCurrentWindow();
  if (!graph::session().noGraphWindows) redrawAndShow();
}

void toggleLine(curve::Curve& curve) {
  curve.pointsOnly = !curve.pointsOnly;
  graph::hideChildWindows(curve);
  redrawAndShow();
}

}  // namespace

void runCurveCommand(CurveCommand command) {
  curve::Curve* curve = graph::currentCurve();
  if (curve == nullptr) return;
  switch (command) {
    case CurveCommand::showParameters:
      openParameters(*curve);
      break;
    case CurveCommand::load:
      // Measured before the dialog runs, so memory taken by the new curve does not count in the
      // baseline.
      app::shell().memoryBaseline = platform::machine().files.freeHeap();
      runFileDialogCommand(filedialog::DialogMode::load);
      break;
    case CurveCommand::calcAx:
      results::openAnalysis(analysis::ResultKind::ax);
      break;
    case CurveCommand::calcAm:
      results::openAnalysis(analysis::ResultKind::am);
      break;
    case CurveCommand::collapse:
      results::openAnalysis(analysis::ResultKind::collapse);
      break;
    case CurveCommand::points:
      results::openAnalysis(analysis::ResultKind::points);
      break;
    case CurveCommand::kDep:
      results::openAnalysis(analysis::ResultKind::deposition);
      break;
    case CurveCommand::closeCurve:
      closeCurve(*curve);
      break;
    case CurveCommand::closeWindow:
      closeWindow(*curve);
      break;
    case CurveCommand::line:
      toggleLine(*curve);
      break;
    case CurveCommand::edit:
      showPointer();
      parameters::editParameters();
      break;
    case CurveCommand::pcx:
      picture::exportPicture();
      showPointer();
      break;
  }
}

}  // namespace app
