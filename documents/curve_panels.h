#pragma once

#include "curve/curve.h"

namespace documents {

// Builds what a freshly read curve shows: its quantityBar and ChildWindowList and its
// parameter window, which takes over the curve's texts. Defined by the display and parameter
// parts; curve_panels_seam.cpp stands in until they exist.
void buildCurvePanels(curve::Curve& curve);

}  // namespace documents
