#pragma once

#include <functional>
#include <optional>

#include "analysis/result_kind.h"
#include "curve/curve.h"
#include "graph/axis_range.h"

namespace results {

// A point of a curve, by its block and its index there.
struct PointRef {
  curve::PointBlock* block = nullptr;
  int index = 0;

  bool operator==(const PointRef&) const = default;
  curve::PointValues values() const { return block->pointAt(index); }
};

// A point with the values the window plots for it.
struct PlottedPoint {
  PointRef at;
  float x = 0;
  float y = 0;
};

// The plotted x and y of a point. The screen code applies the window's transforms, with the
// curve's cursorBlock and pointIndex on the point; a point the window cannot plot (a block
// without bound columns) gives nothing.
using PointPlot = std::function<std::optional<PlottedPoint>(const PointRef&)>;

// The mouse column a pick mode uses, held to 50 … 634, and the x value it stands for.
int pickColumn(int mouseX);
float targetValue(int column, const graph::AxisRange& view);

// The point after or before one in recording order, across the curve's blocks.
std::optional<PointRef> nextPoint(const PointRef& point);
std::optional<PointRef> previousPoint(const PointRef& point);
std::optional<PointRef> firstPoint(const curve::Curve& curve);
std::optional<PointRef> lastPoint(const curve::Curve& curve);

// The cursor of the isotherm pick modes: it stands on a visible point and follows the mouse
// along the curve. Ax, collapse and points look for points at or left of the mouse, where
// the area falls while the curve is recorded; Am looks at or right of it, where Π rises.
class PickTrack {
 public:
  PickTrack(curve::Curve& curve, analysis::ResultKind mode, graph::AxisRange view, PointPlot plot)
      : curve_(curve), mode_(mode), view_(view), plot_(std::move(plot)) {}

  // Puts the cursor on the first visible point, in recording order, at or left of xt (at or
  // right for Am). Without one Ax and Am start on the curve's last point; collapse and
  // points have no start and the mode ends (false).
  bool start(float xt);
  // Follows a mouse move: searches from the current point for a visible point at or left of
  // xt when the mouse moved left, at or right when it moved right, forward in recording order
  // when that is the way the curve's x runs for this mode, backward otherwise. Returns
  // whether the cursor moved; a target outside the view's x range moves nothing.
  bool follow(float xt, bool movedLeft);

  const std::optional<PlottedPoint>& current() const { return current_; }

 private:
  bool accepts(const PlottedPoint& point, float xt, bool atOrLeft) const;

  curve::Curve& curve_;
  analysis::ResultKind mode_;
  graph::AxisRange view_;
  PointPlot plot_;
  std::optional<PlottedPoint> current_;
};

}  // namespace results
