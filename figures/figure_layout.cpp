/*
 * Turns a figure's page size, font size and measured tick labels into rectangles on the page, then
 * maps data values into those rectangles. layoutFor works out the margins first, divides the
 * height that is left evenly among the panels, and places labels and titles with the same gaps.
 * pageX and pageY then take one of the resulting frames together with its fitted axis. Nothing is
 * kept between calls.
 */
#include "figures/figure_layout.h"

#include <algorithm>

#include "figures/figure_axis.h"

namespace figures {

namespace {

// Measures for the default font size of 7.5 pt, scaled with it.
constexpr double kEdgeMm = 1.2;
constexpr double kLabelGapMm = 1.5;
constexpr double kRightMm = 5;
constexpr double kTopMm = 4;
constexpr double kTitleGapMm = 2;
// Between stacked panels: room for the tick labels at their facing edges.
constexpr double kPanelGapFonts = 1.7;
// A plot never gets smaller than this, however small the page.
constexpr double kSmallestPlotMm = 5;

double widestYLabel(const Figure& figure) {
  double widest = 0;
  for (const Panel& panel : figure.panels)
    for (const double v : axisTicks(panel.y))
      widest = std::max(widest, measureText(tickLabel(v, panel.y.step), figure.fontSize).advance);
  return widest;
}

double widestXLabel(const Figure& figure) {
  double widest = 0;
  for (const double v : axisTicks(figure.x))
    widest = std::max(widest, measureText(tickLabel(v, figure.x.step), figure.fontSize).advance);
  return widest;
}

}  // namespace

double titleSize(const Figure& figure) {
  return figure.fontSize * 8.5 / 7.5;
}

double headingSize(const Figure& figure) {
  return figure.fontSize * 9.5 / 7.5;
}

FigureLayout layoutFor(const Figure& figure) {
  const FontSession fonts;
  const double scale = figure.fontSize / kDefaultFontSize;
  const double mm = kPointsPerMm * scale;
  const double labelHeight = measureText("0", figure.fontSize).height();
  const double titleHeight = measureText("A", titleSize(figure)).height();
  FigureLayout layout;
  layout.pageWidth = figure.widthMm * kPointsPerMm;
  layout.pageHeight = figure.heightMm * kPointsPerMm;

  double top = kTopMm * kPointsPerMm;
  if (!figure.title.empty()) {
    layout.titleTop = top * 0.5;
    top = layout.titleTop + measureText("A", headingSize(figure), TextWeight::bold).height() +
          kTitleGapMm * mm;
  }
  // The x labels start below the half of the lowest y label that hangs under the frame, so that
  // a wide first x label never meets it.
  const double xLabelGap = std::max(kLabelGapMm * mm, labelHeight / 2 + 0.5);
  // The terms follow the stack under the lowest frame: gap, labels, gap, title, page edge.
  // xLabelsTop and xTitleTop below add up the same gaps, so change them together.
  const double bottomMargin =
      xLabelGap + labelHeight + kLabelGapMm * mm + titleHeight + kEdgeMm * kPointsPerMm;
  const double left = kEdgeMm * kPointsPerMm + titleHeight + kLabelGapMm * mm +
                      widestYLabel(figure) + kLabelGapMm * mm;
  const double right = std::max(
      layout.pageWidth - std::max(kRightMm * kPointsPerMm, widestXLabel(figure) / 2 + kEdgeMm * mm),
      left + kSmallestPlotMm * kPointsPerMm);
  const double bottom =
      std::max(layout.pageHeight - bottomMargin, top + kSmallestPlotMm * kPointsPerMm);

  // A figure without panels still gets one frame, because lowest() takes the last element of the
  // vector.
  const std::size_t count = std::max<std::size_t>(1, figure.panels.size());
  const double gap = count > 1 ? kPanelGapFonts * figure.fontSize : 0;
  // With a 7.5 pt font and two panels the gap is 12.75 pt, so 212.75 pt between top and bottom
  // gives two panels of 100 pt. The minimum applies to each panel, so on a small page the stack
  // can reach below `bottom`.
  const double height =
      std::max(kSmallestPlotMm * kPointsPerMm,
               (bottom - top - gap * static_cast<double>(count - 1)) / static_cast<double>(count));
  for (std::size_t i = 0; i < count; ++i) {
    const double panelTop = top + static_cast<double>(i) * (height + gap);
    layout.panels.push_back({left, panelTop, right, panelTop + height});
  }
  layout.xLabelsTop = layout.lowest().bottom + xLabelGap;
  layout.xTitleTop = layout.xLabelsTop + labelHeight + kLabelGapMm * mm;
  layout.yLabelsRight = left - kLabelGapMm * mm;
  layout.yTitleCentre = kEdgeMm * kPointsPerMm + titleHeight / 2;
  return layout;
}

double pageX(const Box& frame, const curve::AxisFit& axis, double x) {
  const double span = static_cast<double>(axis.maximum) - axis.minimum;
  return frame.left + (x - axis.minimum) / span * frame.width();
}

// Page y grows downwards, so the value is measured up from the frame's bottom: on an axis from 0
// to 200 in a frame from 10 to 110, y = 50 lands at 85. Nothing is clamped, and the axis needs a
// span other than zero.
double pageY(const Box& frame, const curve::AxisFit& axis, double y) {
  const double span = static_cast<double>(axis.maximum) - axis.minimum;
  return frame.bottom - (y - axis.minimum) / span * frame.height();
}

}  // namespace figures
