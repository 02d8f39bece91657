#pragma once

#include <memory>

#include "curve/curve.h"
#include "graph/child_window_list.h"
#include "ui/button.h"

namespace graph {

// What the screen keeps for one curve, in the curve's screenParts slot, so that it goes with
// the curve.
class CurveScreen : public curve::ScreenParts {
 public:
  // The curve's child windows, the quantityBar first; none before the curve was read.
  std::unique_ptr<ChildWindowList> childWindows;
  // The Param and Tech panels, windows of childWindows (which owns them); the parameter
  // windows point these at them while they are open.
  ui::Button* paramPanel = nullptr;
  ui::Button* techPanel = nullptr;
  // The open results tables by kind, and the parameter window, come here with the results
  // tables and the parameter windows.
};

// The curve's screen parts, made empty on first use.
CurveScreen& screenOf(curve::Curve& curve);
// The curve's screen parts, or none when nothing was made for it yet.
CurveScreen* findScreen(const curve::Curve& curve);

// Gives the curve its child window list, replacing one it had.
void attachChildWindows(curve::Curve& curve, std::unique_ptr<ChildWindowList> list);
// The curve's list, or none before the curve was read.
ChildWindowList* childWindowsOf(const curve::Curve& curve);

}  // namespace graph
