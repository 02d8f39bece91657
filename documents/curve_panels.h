#pragma once

#include "curve/curve.h"

namespace documents {

// Builds what a freshly read curve shows: its quantityBar and ChildWindowList and its
// parameter window, which takes over the curve's texts. The curve is the current one (the
// form shows its largest A).
void buildCurvePanels(curve::Curve& curve);

}  // namespace documents
