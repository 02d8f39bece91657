/*
 * Turns loaded records into a figure ready to draw. Each record becomes one series, even an empty
 * one, and stored analyses point to it by its index. Analyses are added only when area is plotted
 * against pressure. The axes are fitted last, because their extents take in the Ax lines as well
 * as the points, and their tick budgets depend on the space the layout leaves for the plot.
 */
#include "figures/figure.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/line_fit.h"
#include "figures/figure_layout.h"
#include "platform/utf8.h"

namespace figures {

namespace {

// Room allowed for each tick: a plot 96 mm wide has a budget of 8 ticks in x, one 70 mm high a
// budget of 7 in y.
constexpr double kMmPerXTick = 12;
constexpr double kMmPerYTick = 10;

bool finite(const PlotPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// A point is dropped when either coordinate is not finite, so a series can be shorter than its
// record. An infinite value let through would spoil the axis extents.
template <class Point>
std::vector<PlotPoint> plotted(std::span<const Point> points, const FigureRequest& request) {
  std::vector<PlotPoint> out;
  out.reserve(points.size());
  for (const Point& point : points) {
    const PlotPoint p{plottedValue(point, request.x), plottedValue(point, request.y)};
    if (finite(p)) out.push_back(p);
  }
  return out;
}

// The line fitted to an Ax entry's stretch as the recompute fits it (the points with A between
// the two picked ones, in recording order, up to the first at the smaller A), from the smaller
// A down to Π = 0.
std::optional<AxLine> axLineOf(const LoadedRecord& record, const analysis::ResultEntry& entry,
                               std::size_t series) {
  // The two picked points may be stored in either order.
  const float xR = std::max(entry.point1X, entry.point2X);
  const float xL = std::min(entry.point1X, entry.point2X);
  analysis::LineSums<double> sums;
  for (const curve::PointValues& p : record.points) {
    if (!(p.area >= xL && p.area <= xR)) continue;
    sums.add(p.area, p.pressure);
    // After the range test this holds only at exactly xL. Stopping there keeps later points, such
    // as those of a return over the same areas, out of the fit.
    if (p.area <= xL) break;
  }
  if (!sums.hasTwoDistinctX()) return std::nullopt;
  const double a = sums.slope();
  const double b = sums.intercept(a);
  const double ax = -b / a;
  // With a slope of -2, an intercept of 100 and xL at 30, the line runs from (30, 40) to (50, 0)
  // and Ax is 50.
  AxLine line{series, {xL, a * xL + b}, {ax, 0}, ax};
  // A level line never reaches Π = 0. The finite tests also catch a slope so small that the
  // division overflows.
  if (a == 0 || !finite(line.from) || !finite(line.to)) return std::nullopt;
  return line;
}

// The record must have a curve, which buildFigure checks. A list that holds no results is left
// alone.
void addAnalyses(const LoadedRecord& record, std::size_t series, Figure& figure) {
  const curve::Curve& curve = *record.curve;
  if (curve.axList.holdsResults()) {
    for (const analysis::ResultEntry& entry : curve.axList)
      if (const std::optional<AxLine> line = axLineOf(record, entry, series))
        figure.axLines.push_back(*line);
  }
  const auto addMarks = [&](const analysis::ResultList& list, MarkKind kind) {
    if (!list.holdsResults()) return;
    for (const analysis::ResultEntry& entry : list) {
      const Mark mark{series, kind, entry.number, {entry.point1X, entry.point1Y}};
      if (finite(mark.at)) figure.marks.push_back(mark);
    }
  };
  addMarks(curve.collapseList, MarkKind::collapse);
  addMarks(curve.pointsList, MarkKind::point);
}

// Starts inside out, so that the first value sets both ends. With no value low stays above high,
// which fitted takes as empty and answers with an axis from 0 to 1.
struct Extent {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void add(double v) {
    low = std::min(low, v);
    high = std::max(high, v);
  }
};

curve::AxisFit fitted(const Extent& extent, double tickBudget) {
  if (!(extent.low <= extent.high)) return {0, 1, 0.1f};
  curve::AxisFit fit = curve::chooseStep(static_cast<float>(extent.high),
                                         static_cast<float>(extent.low), tickBudget);
  // All values equal: one step above them, so that the axis has a span.
  if (!(fit.maximum > fit.minimum)) fit.maximum = fit.minimum + fit.step;
  return fit;
}

}  // namespace

// At least one tick, however narrow the plot.
double xTickBudget(double plotWidthMm) {
  return std::max(1.0, plotWidthMm / kMmPerXTick);
}

double yTickBudget(double plotHeightMm) {
  return std::max(1.0, plotHeightMm / kMmPerYTick);
}

Figure buildFigure(std::span<const LoadedRecord> records, const FigureRequest& request) {
  Figure figure;
  figure.widthMm = request.widthMm;
  figure.heightMm = request.heightMm;
  // Cairo draws only UTF-8; a name or title of other bytes is shown as info shows it.
  figure.title = platform::withValidUtf8(request.title);
  figure.xTitle = axisTitle(request.x);
  figure.yTitle = axisTitle(request.y);
  // A modulus on either axis makes both coordinates come from the modulus curve, so the series
  // then shows the compression part alone.
  const bool modulus = request.x == PlotQuantity::modulus || request.y == PlotQuantity::modulus;
  const bool analysesShown = request.x == PlotQuantity::area && request.y == PlotQuantity::pressure;
  for (const LoadedRecord& record : records) {
    Series series{platform::withValidUtf8(record.name), {}};
    if (modulus) {
      const std::vector<ModulusPoint> curve =
          compressionModulus(record.points, request.smoothWindow);
      series.points = plotted<ModulusPoint>(curve, request);
    } else {
      series.points = plotted<curve::PointValues>(record.points, request);
    }
    figure.series.push_back(std::move(series));
    if (analysesShown && record.curve != nullptr)
      addAnalyses(record, figure.series.size() - 1, figure);
  }

  Extent x, y;
  for (const Series& series : figure.series) {
    for (const PlotPoint& p : series.points) {
      x.add(p.x);
      y.add(p.y);
    }
  }
  // An Ax line runs on to Π = 0, often past the plotted points, so both its ends widen the axes.
  // The marks are not counted.
  for (const AxLine& line : figure.axLines) {
    for (const PlotPoint& p : {line.from, line.to}) {
      x.add(p.x);
      y.add(p.y);
    }
  }
  // The layout measures in points and the tick budgets take millimetres, hence the division by
  // kPointsPerMm.
  const FigureLayout layout = layoutFor(figure.widthMm, figure.heightMm, !figure.title.empty());
  figure.x = fitted(x, xTickBudget(layout.plotWidth() / kPointsPerMm));
  figure.y = fitted(y, yTickBudget(layout.plotHeight() / kPointsPerMm));
  return figure;
}

}  // namespace figures
