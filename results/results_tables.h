#pragma once

#include "curve/curve.h"

namespace results {

// The curve's open results tables on the screen.

// Takes the curve's results tables off the screen, or puts them back.
void hideResultTables(curve::Curve& curve);
void showResultTables(curve::Curve& curve);
// Points the program's references to the open deposition, Am and Ax results tables at those
// of the curve, for each kind whose table it has open. Called when another curve becomes
// current.
void refreshResultTablePointers(curve::Curve& curve);

}  // namespace results
