#include "parameters/parameter_commands.h"

#include "app/shell_state.h"
#include "graph/curve_screen.h"
#include "graph/graph_session.h"
#include "parameters/param_panel.h"
#include "parameters/parameter_editor.h"
#include "parameters/parameter_window.h"

namespace parameters {

std::unique_ptr<ui::Button> openParamPanel() {
  graph::GraphWindow* window = graph::currentWindow();
  curve::Curve* curve = graph::currentCurve();
  if (window == nullptr || curve == nullptr) return nullptr;
  return makeParamPanel(*curve, *window, app::shell().startDirectoryText);
}

void editParameters() {
  graph::GraphWindow* window = graph::currentWindow();
  curve::Curve* curve = graph::currentCurve();
  if (window == nullptr || curve == nullptr) return;
  graph::CurveScreen* screen = graph::findScreen(*curve);
  if (screen == nullptr || screen->parameterWindow == nullptr) return;
  runParameterEditor(*window, *curve, *screen->parameterWindow);
}

}  // namespace parameters
