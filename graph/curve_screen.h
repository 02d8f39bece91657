#pragma once

#include <array>
#include <memory>

#include "curve/curve.h"
#include "graph/child_window_list.h"

namespace graph {

// What the screen keeps for one curve, in the curve's screenParts slot, so that it goes with
// the curve.
class CurveScreen : public curve::ScreenParts {
 public:
  CurveScreen();
  ~CurveScreen() override;

  // The open results tables by kind (D, A, G, O, N in that order), windows of childWindows
  // (which owns them); a table clears its place when it goes. Kept before childWindows, so
  // that the places outlive the tables.
  std::array<ui::Button*, 5> resultsTables{};
  // The curve's child windows, the quantityBar first; none before the curve was read. The list
  // owns the Param and Tech Param panels while they are open, and tells by their kinds ('P',
  // 'K') whether they are.
  std::unique_ptr<ChildWindowList> childWindows;
  // The curve's parameter form, built by the tools when the curve was read; its texts are the
  // master copy of the curve's file texts.
  std::unique_ptr<curve::ScreenParts> parameterWindow;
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
