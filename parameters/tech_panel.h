#pragma once

#include <memory>
#include <optional>

#include "curve/curve.h"
#include "graph/graph_window.h"
#include "ui/field_group.h"

namespace parameters {

// The "Tech Param" panel of a curve: the one field "Time0, s" showing its t0. Typing a time
// into it snaps t0 to the first recorded point at or after that time and takes that point's S
// or Π as the reference of the relative axes.
std::unique_ptr<ui::FieldGroup> makeTechPanel(const curve::Curve& curve);

// The first point in recording order whose time is at or after time; the curve's cursorBlock
// is the same afterwards.
std::optional<curve::PointValues> firstPointFrom(curve::Curve& curve, float time);

// Takes a typed t0 into the curve: snapped to the first point at or after it, whose S becomes
// S0 when the window shows S against time and whose Π becomes Π0 when it shows Π against
// time; beyond the last point t0 stays as typed and the references are left alone.
void takeTimeZero(curve::Curve& curve, const graph::GraphWindow& window, float typed);

// The onPointer handler of the panel.
void techPanelPointer(ui::FieldGroup& panel);

}  // namespace parameters
