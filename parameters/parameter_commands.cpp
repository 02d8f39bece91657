/*
 * Finds the current window and curve for callers that have neither and passes them to the panel or
 * the editor. Without a window or curve, openParamPanel answers null and editParameters does
 * nothing.
 */
#include "parameters/parameter_commands.h"

#include "graph/curve_screen.h"
#include "graph/graph_session.h"
#include "parameters/param_panel.h"
#include "parameters/parameter_editor.h"
#include "parameters/parameter_window.h"

namespace parameters {

std::unique_ptr<ui::Button> openParamPanel(const std::string& startDirectoryText) {
  graph::GraphWindow* window = graph::currentWindow();
  curve::Curve* curve = graph::currentCurve();
  if (window == nullptr || curve == nullptr) return nullptr;
  return makeParamPanel(*curve, *window, startDirectoryText);
}

void editParameters() {
  graph::GraphWindow* window = graph::currentWindow();
  curve::Curve* curve = graph::currentCurve();
  if (window == nullptr || curve == nullptr) return;
  // The editor works on the curve's existing form; a curve without one is not edited.
  ParameterWindow* form = parameterWindowOf(*curve);
  if (form == nullptr) return;
  runParameterEditor(*window, *curve, *form);
}

}  // namespace parameters
