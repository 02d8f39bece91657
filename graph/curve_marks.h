#pragma once

#include "curve/curve.h"

namespace graph {

// What the view draws over a curve besides its points and windows: the marks of its
// analyses, which the tools keep. The program object hands the view its marks through the
// graph session; without them the view draws none.
class CurveMarks {
 public:
  virtual ~CurveMarks() = default;
  // Draws the curve's marks, in their active colours when the curve is the current one.
  virtual void draw(curve::Curve& curve, bool active) = 0;
  // Takes the curve's marks off the screen.
  virtual void erase(curve::Curve& curve) = 0;
};

// The session's marks, drawn or taken off for the curve; nothing without them.
void drawCurveMarks(curve::Curve& curve, bool active);
void eraseCurveMarks(curve::Curve& curve);

}  // namespace graph
