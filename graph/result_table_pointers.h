#pragma once

#include "curve/curve.h"

namespace graph {

// Points the program's references to the open deposition, Am and Ax results tables at those
// of the curve, for each kind whose table it has open. Called when another curve becomes
// current.
void refreshResultTablePointers(curve::Curve& curve);

}  // namespace graph
