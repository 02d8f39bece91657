#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "figures/figure.h"
#include "figures/figure_axis.h"
#include "figures/plot_quantity.h"
#include "figures/record_loading.h"
#include "figures/series_style.h"

namespace figures {

// Limits an axis is given instead of those fitted to its data.
struct AxisLimits {
  double minimum = 0;
  double maximum = 0;
  bool operator==(const AxisLimits&) const = default;
};

// How the records are to be drawn.
struct FigureRequest {
  PlotQuantity x = PlotQuantity::area;
  // One panel per quantity, from the top.
  std::vector<PlotQuantity> y{PlotQuantity::pressure};
  double widthMm = 120;
  double heightMm = 90;
  std::string title;
  int smoothWindow = kNoSmoothing;
  std::optional<AxisLimits> xLimits;
  // Per panel; a panel beyond the list keeps its fitted axis.
  std::vector<std::optional<AxisLimits>> yLimits;
  // The legend texts of the records in their order; the file names when empty.
  std::vector<std::string> labels;
  // Where the legend goes; `best` without labels leaves out the legend of a single entry.
  LegendPlace legend = LegendPlace::best;
  bool legendAsked = false;
  DrawStyle style = DrawStyle::lines;
  bool mono = false;
  double fontSize = kDefaultFontSize;
  double lineWidth = kDefaultLineWidth;
};

// The figure of the records: per panel one series per record (a hysteresis record as its
// cycles, cycleSeries; for the modulus, along its compression part, as `lbtrough modulus`
// computes it), the stored analyses on an A–Π panel, and axes fitted over everything drawn by
// the program's step rule (A, S, Π, ΠA and the modulus from zero, time as it is; fitAxis), one
// tick per about 12 mm across and 10 mm up, unless limits are given. Records with no point to
// draw give an empty series.
Figure buildFigure(std::span<const LoadedRecord> records, const FigureRequest& request);

// Fits the figure's axes, over its drawn values or to the limits given, for its page and font
// size: x from `xStart`, each panel's y from the start of its entry in `yStart`.
void fitFigureAxes(Figure& figure, AxisStart xStart, std::span<const AxisStart> yStart,
                   const std::optional<AxisLimits>& xLimits,
                   std::span<const std::optional<AxisLimits>> yLimits);

}  // namespace figures
