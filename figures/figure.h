#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "curve/axis_step.h"
#include "figures/plot_quantity.h"
#include "figures/record_loading.h"

namespace figures {

// A point of a figure in plotted units.
struct PlotPoint {
  double x = 0;
  double y = 0;
  bool operator==(const PlotPoint&) const = default;
};

// One record's curve.
struct Series {
  std::string name;
  std::vector<PlotPoint> points;
};

// A stored analysis drawn over the curve of series `series`.
struct AxLine {
  std::size_t series = 0;
  // The fitted line from the left-hand picked point's area down to Π = 0 at Ax.
  PlotPoint from;
  PlotPoint to;
  double ax = 0;
};
enum class MarkKind { collapse, point };
struct Mark {
  std::size_t series = 0;
  MarkKind kind = MarkKind::point;
  int number = 0;
  PlotPoint at;
};

// Everything a figure shows, independent of how it is drawn.
struct Figure {
  double widthMm = 120;
  double heightMm = 90;
  std::string title;
  std::string xTitle;
  std::string yTitle;
  curve::AxisFit x;
  curve::AxisFit y;
  std::vector<Series> series;
  std::vector<AxLine> axLines;
  std::vector<Mark> marks;
};

struct FigureRequest {
  PlotQuantity x = PlotQuantity::area;
  PlotQuantity y = PlotQuantity::pressure;
  double widthMm = 120;
  double heightMm = 90;
  std::string title;
  int smoothWindow = kNoSmoothing;
};

// The figure of the records: one series per record (for the modulus, along its compression
// part, as `lbtrough modulus` computes it), the stored analyses when the axes are A and Π, and
// axes fitted over everything drawn by the program's step rule, one tick per about 12 mm across
// and 10 mm up. Records with no point to draw give an empty series.
Figure buildFigure(std::span<const LoadedRecord> records, const FigureRequest& request);

// The largest tick counts the step rule is given for a plot of that size.
double xTickBudget(double plotWidthMm);
double yTickBudget(double plotHeightMm);

}  // namespace figures
