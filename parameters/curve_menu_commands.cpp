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

namespace graph {

namespace {

void showPointer() {
  ui::showPointer(ui::mouseState());
}

void redrawAndShow() {
  if (GraphWindow* window = currentWindow()) redrawWindow(*window);
  showPointer();
}

void openParameters(curve::Curve& curve) {
  ChildWindowList* list = childWindowsOf(curve);
  if (list == nullptr || list->isOpen('P')) return;
  if (std::unique_ptr<ui::Button> panel = parameters::openParamPanel()) {
    registerChildWindow(*list, std::move(panel));
  }
}

void closeCurve(curve::Curve& curve) {
  hideChildWindows(curve);
  removeCurrentCurve();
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

void runCurveCommand(std::string_view caption) {
  curve::Curve* curve = currentCurve();
  if (curve == nullptr) return;
  if (caption == "Parameters") {
    openParameters(*curve);
  } else if (caption == "Load") {
    app::shell().memoryBaseline = platform::machine().files.freeHeap();
    filedialog::runFileDialog('L');
  } else if (caption == "Calc Ax") {
    results::openAnalysis('A');
  } else if (caption == "Calc Am") {
    results::openAnalysis('G');
  } else if (caption == "Collapse") {
    results::openAnalysis('O');
  } else if (caption == "Points") {
    results::openAnalysis('N');
  } else if (caption == "K dep") {
    results::openAnalysis('D');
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
    picture::exportPicture();
    showPointer();
  }
}

}  // namespace graph
