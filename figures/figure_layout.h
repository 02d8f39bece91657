#pragma once

#include <vector>

#include "curve/axis_step.h"
#include "figures/figure.h"
#include "figures/figure_text.h"

namespace figures {

inline constexpr double kPointsPerMm = 72 / 25.4;

// Where a figure's parts lie on its page, in points (1/72 inch) from the top left: the frame of
// each panel, stacked from the top with a gap for their tick labels between them.
struct FigureLayout {
  double pageWidth = 0;
  double pageHeight = 0;
  std::vector<Box> panels;
  // Where the tick labels begin: below the lowest panel, and the right edge of the y labels.
  double xLabelsTop = 0;
  double yLabelsRight = 0;
  // The centre of the x title's line and of the (turned) y titles' line.
  double xTitleTop = 0;
  double yTitleCentre = 0;
  double titleTop = 0;

  const Box& lowest() const { return panels.back(); }
};

// The sizes of a figure's texts, from its font size.
double titleSize(const Figure& figure);
double headingSize(const Figure& figure);

// The layout of the figure's page: margins that hold its tick labels (measured) and axis titles
// at the left and bottom, a narrow one at the right, and room for the title at the top when
// there is one. The heights of the panels depend on the page and font size only, not on the
// axes.
FigureLayout layoutFor(const Figure& figure);

// A plotted value's page coordinate on an axis fitted to [minimum, maximum] in a frame.
double pageX(const Box& frame, const curve::AxisFit& axis, double x);
double pageY(const Box& frame, const curve::AxisFit& axis, double y);

}  // namespace figures
