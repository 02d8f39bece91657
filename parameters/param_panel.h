#pragma once

#include <memory>
#include <string_view>

#include "curve/curve.h"
#include "graph/graph_window.h"
#include "ui/field_group.h"

namespace parameters {

// The "Param" panel of a curve: a read-only snapshot of the data directory, M, v1, Cv, N and,
// on a window showing Π or S against time, the reference Π0 or S0. A right click in its body
// opens the "Tech Param" panel on windows that show S or Π against time.
std::unique_ptr<ui::FieldGroup> makeParamPanel(const curve::Curve& curve,
                                               const graph::GraphWindow& window,
                                               std::string_view directoryText);

// The onPointer handler of the panel, called while the pointer is in the front panel's body.
void paramPanelPointer(ui::FieldGroup& panel);

}  // namespace parameters
