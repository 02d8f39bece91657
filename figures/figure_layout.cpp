/*
 * Places the plot frame on the page and maps axis values into it, in points with y growing
 * downwards. The frame is what the margins leave, and a value is scaled linearly between its
 * edges.
 */
#include "figures/figure_layout.h"

#include <algorithm>

namespace figures {

namespace {

constexpr double kLeftMm = 17;
constexpr double kBottomMm = 13;
constexpr double kRightMm = 5;
constexpr double kTopMm = 4;
constexpr double kTitleMm = 7;
// A plot never gets smaller than this, however small the page.
constexpr double kSmallestPlotMm = 5;

}  // namespace

FigureLayout layoutFor(double widthMm, double heightMm, bool withTitle) {
  FigureLayout layout;
  layout.pageWidth = widthMm * kPointsPerMm;
  layout.pageHeight = heightMm * kPointsPerMm;
  layout.left = kLeftMm * kPointsPerMm;
  layout.top = (kTopMm + (withTitle ? kTitleMm : 0)) * kPointsPerMm;
  // A page narrower than 17 + 5 + 5 = 27 mm keeps a 5 mm frame that runs into the right margin or
  // off the page.
  layout.right = std::max(layout.pageWidth - kRightMm * kPointsPerMm,
                          layout.left + kSmallestPlotMm * kPointsPerMm);
  layout.bottom = std::max(layout.pageHeight - kBottomMm * kPointsPerMm,
                           layout.top + kSmallestPlotMm * kPointsPerMm);
  return layout;
}

double pageX(const FigureLayout& layout, const curve::AxisFit& axis, double x) {
  // The axis needs a maximum above its minimum, since the span is a divisor. Values outside the
  // axis are not clamped and land outside the frame.
  const double span = static_cast<double>(axis.maximum) - axis.minimum;
  return layout.left + (x - axis.minimum) / span * layout.plotWidth();
}

double pageY(const FigureLayout& layout, const curve::AxisFit& axis, double y) {
  const double span = static_cast<double>(axis.maximum) - axis.minimum;
  return layout.bottom - (y - axis.minimum) / span * layout.plotHeight();
}

}  // namespace figures
