#pragma once

#include <string>
#include <vector>

#include "curve/axis_step.h"

namespace figures {

// A point of a figure in plotted units.
struct PlotPoint {
  double x = 0;
  double y = 0;
  bool operator==(const PlotPoint&) const = default;
};

struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
  bool operator==(const Rgb&) const = default;
};

enum class LineDash { solid, dashed, dotted, dashDot };
enum class MarkerShape { none, circle, square, triangle, diamond };

// How a series is drawn: a line in its dash pattern, open markers at its points, or both.
struct SeriesStyle {
  Rgb colour;
  LineDash dash = LineDash::solid;
  bool line = true;
  MarkerShape marker = MarkerShape::none;
  bool operator==(const SeriesStyle&) const = default;
};

// One curve of a panel.
struct Series {
  std::string name;
  std::vector<PlotPoint> points;
  SeriesStyle style;
  bool inLegend = true;
};

// A filled region between two lines (a spread of replicates, for example): the polygon along
// `lower` and back along `upper`, in a light tint of its colour, under the series.
struct Band {
  std::string name;
  std::vector<PlotPoint> lower;
  std::vector<PlotPoint> upper;
  Rgb colour;
  bool inLegend = true;
};

// A stored analysis drawn over the curve of the panel's series `series`, in its colour.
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

// One plot of a figure: its y axis and what it shows. Panels are stacked from the top and share
// the figure's x axis.
struct Panel {
  std::string yTitle;
  curve::AxisFit y;
  std::vector<Band> bands;
  std::vector<Series> series;
  std::vector<AxLine> axLines;
  std::vector<Mark> marks;
};

enum class LegendPlace { best, upperRight, upperLeft, lowerRight, lowerLeft, off };

inline constexpr double kDefaultFontSize = 7.5;
inline constexpr double kDefaultLineWidth = 0.9;

// Everything a figure shows, independent of how it is drawn. Sizes of text and lines are in
// points (1/72 inch).
struct Figure {
  double widthMm = 120;
  double heightMm = 90;
  std::string title;
  std::string xTitle;
  curve::AxisFit x;
  std::vector<Panel> panels;
  // Where the legend of the first panel's series and bands goes; it is drawn when any of
  // them is in the legend and the place is not `off`.
  LegendPlace legend = LegendPlace::best;
  double fontSize = kDefaultFontSize;
  double lineWidth = kDefaultLineWidth;
};

}  // namespace figures
