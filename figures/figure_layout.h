#pragma once

#include "curve/axis_step.h"

namespace figures {

inline constexpr double kPointsPerMm = 72 / 25.4;

// Where a figure's parts lie on its page, in points (1/72 inch) from the top left.
struct FigureLayout {
  double pageWidth = 0;
  double pageHeight = 0;
  // The plot frame.
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double plotWidth() const { return right - left; }
  double plotHeight() const { return bottom - top; }
};

// The layout of a page of that size: margins for the tick labels and axis titles at the left
// and bottom, a narrow one at the right, and room for the title at the top when there is one.
FigureLayout layoutFor(double widthMm, double heightMm, bool withTitle);

// A plotted value's page coordinate on an axis fitted to [minimum, maximum].
double pageX(const FigureLayout& layout, const curve::AxisFit& axis, double x);
double pageY(const FigureLayout& layout, const curve::AxisFit& axis, double y);

}  // namespace figures
