#pragma once

#include <vector>

#include "curve/curve.h"

namespace app {

// The question before curves with unsaved work are dropped.

// Before the curves are dropped (a window or a curve closes): with changed ones among them,
// asks once, naming them, whether to save them, discard them or go back. "Save" saves each as
// File -> Save does (a curve without a file of its own through the Save dialog). Answers
// whether the curves may go: after "Discard", or once every one was saved.
bool mayDropCurves(const std::vector<curve::Curve*>& curves);

// Before the program ends with changed curves. After a termination signal nobody is asked:
// each changed curve goes to a recovery copy and the program ends. A close of the window is
// asked about like Ctrl+X; going back withdraws it, and the program runs on.
bool mayEndProgram();

// The changed curves among curves.
std::vector<curve::Curve*> changedAmong(const std::vector<curve::Curve*>& curves);
// Every curve of the current window, and the current curve alone.
std::vector<curve::Curve*> currentWindowCurves();
std::vector<curve::Curve*> currentCurveOnly();
// Every curve of every window.
std::vector<curve::Curve*> allCurves();

}  // namespace app
