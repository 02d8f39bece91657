#pragma once

#include "curve/curve.h"
#include "graph/graph_window.h"
#include "parameters/parameter_window.h"

namespace parameters {

// The modal parameter editor on the curve's form: the form and an "Ok"/"Cancel" bar under it.
// A click in a field's value box edits its text in place, and each confirmed edit is
// committed at once; the toggle switches the barrier move mode. "Ok" keeps the edits, refits
// the window to the curve and redraws it; "Cancel" and Esc put the texts and values back as
// they were when the editor opened.
void runParameterEditor(graph::GraphWindow& window, curve::Curve& curve, ParameterWindow& form);

}  // namespace parameters
