/*
 * Builds a Figure from loaded records. For each y quantity panelOf turns the records into series,
 * and on a plot of pressure against area it adds the stored analyses, tied to their record by
 * series index. fitFigureAxes then collects the extents of what was gathered and chooses the axes.
 * It fits y before x, because the y tick labels take width away from the panels. Records keep
 * their index throughout, which gives a record the same label and base style in every panel.
 */
#include "figures/record_figure.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/line_fit.h"
#include "figures/figure_layout.h"
#include "figures/hysteresis_cycles.h"

namespace figures {

namespace {

constexpr double kMmPerXTick = 12;
constexpr double kMmPerYTick = 10;

bool finite(const PlotPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// The line fitted to an Ax entry's stretch as the recompute fits it (the points with A between
// the two picked ones, in recording order, up to the first at the smaller A), from the smaller
// A down to Π = 0.
std::optional<AxLine> axLineOf(const LoadedRecord& record, const analysis::ResultEntry& entry,
                               std::size_t series) {
  const float xR = std::max(entry.point1X, entry.point2X);
  const float xL = std::min(entry.point1X, entry.point2X);
  analysis::LineSums<double> sums;
  for (const curve::PointValues& p : record.points) {
    // Written as a negated range test so that a NaN area is skipped as well.
    if (!(p.area >= xL && p.area <= xR)) continue;
    sums.add(p.area, p.pressure);
    // Points outside the range were skipped above, so the scan ends at the first point lying
    // exactly on the smaller A, and that point is included in the sums.
    if (p.area <= xL) break;
  }
  if (!sums.hasTwoDistinctX()) return std::nullopt;
  const double a = sums.slope();
  const double b = sums.intercept(a);
  // The line a·A + b reaches zero at -b/a: slope -2 and intercept 60 give 30, so from A = 25 it is
  // drawn from (25, 10) to (30, 0).
  const double ax = -b / a;
  AxLine line{series, {xL, a * xL + b}, {ax, 0}, ax};
  // A flat line never comes down to zero pressure, and its quotient is infinite or NaN; such an
  // entry gets no line.
  if (a == 0 || !finite(line.from) || !finite(line.to)) return std::nullopt;
  return line;
}

// Needs record.curve to be set; series is the index in panel.series of the record's first series.
void addAnalyses(const LoadedRecord& record, std::size_t series, Panel& panel) {
  const curve::Curve& curve = *record.curve;
  if (curve.axList.holdsResults()) {
    for (const analysis::ResultEntry& entry : curve.axList)
      if (const std::optional<AxLine> line = axLineOf(record, entry, series))
        panel.axLines.push_back(*line);
  }
  const auto addMarks = [&](const analysis::ResultList& list, MarkKind kind) {
    if (!list.holdsResults()) return;
    for (const analysis::ResultEntry& entry : list) {
      const Mark mark{series, kind, entry.number, {entry.point1X, entry.point1Y}};
      if (finite(mark.at)) panel.marks.push_back(mark);
    }
  };
  addMarks(curve.collapseList, MarkKind::collapse);
  addMarks(curve.pointsList, MarkKind::point);
}

// Starts inverted, so the first finite value sets both ends. NaN and infinities are ignored, which
// matters because the points handed to cycleSeries are not filtered beforehand.
struct Extent {
  double low = std::numeric_limits<double>::infinity();
  double high = -std::numeric_limits<double>::infinity();
  void add(double v) {
    if (!std::isfinite(v)) return;
    low = std::min(low, v);
    high = std::max(high, v);
  }
};

void addExtents(const Panel& panel, Extent& x, Extent& y) {
  const auto add = [&](const PlotPoint& p) {
    x.add(p.x);
    y.add(p.y);
  };
  for (const Series& series : panel.series) std::ranges::for_each(series.points, add);
  for (const Band& band : panel.bands) {
    std::ranges::for_each(band.lower, add);
    std::ranges::for_each(band.upper, add);
  }
  // An Ax line ends at zero pressure, often at an area beyond the recorded points, so its ends
  // must widen the axes too.
  for (const AxLine& line : panel.axLines) {
    add(line.from);
    add(line.to);
  }
}

curve::AxisFit axisOf(const Extent& extent, double budget, AxisStart start,
                      const std::optional<AxisLimits>& limits) {
  if (limits) return limitedAxis(limits->minimum, limits->maximum, budget);
  return fitAxis(extent.low, extent.high, budget, start);
}

AxisStart startOf(PlotQuantity quantity) {
  return quantity == PlotQuantity::time ? AxisStart::fromData : AxisStart::fromZero;
}

Panel panelOf(std::span<const LoadedRecord> records, const FigureRequest& request,
              PlotQuantity yQuantity) {
  Panel panel;
  panel.yTitle = axisTitle(yQuantity);
  const bool analysesShown = request.x == PlotQuantity::area && yQuantity == PlotQuantity::pressure;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const LoadedRecord& record = records[i];
    const std::string& name = i < request.labels.size() ? request.labels[i] : record.name;
    const SeriesStyle style = seriesStyle(i, request.mono, request.style);
    // Taken before anything is added, since a hysteresis record may contribute several series and
    // its analyses refer to the first of them.
    const std::size_t first = panel.series.size();
    // Tested before the record kind, so a hysteresis run gets a single modulus curve along its
    // compression part and not one per cycle.
    if (yQuantity == PlotQuantity::modulus) {
      Series series{name, {}, style, true};
      for (const ModulusPoint& point : compressionModulus(record.points, request.smoothWindow)) {
        const PlotPoint p{plottedValue(point, request.x), plottedValue(point, yQuantity)};
        if (finite(p)) series.points.push_back(p);
      }
      panel.series.push_back(std::move(series));
    } else if (record.fileKind == curve::CurveKind::HYS) {
      // points and area grow in step, and entry k of both comes from the same recorded point.
      // Dropping non-finite points here, as the other branches do, would have to drop the matching
      // area as well.
      std::vector<PlotPoint> points;
      std::vector<double> area;
      for (const curve::PointValues& point : record.points) {
        points.push_back({plottedValue(point, request.x), plottedValue(point, yQuantity)});
        area.push_back(point.troughArea);
      }
      for (Series& series : cycleSeries(name, points, area, style))
        panel.series.push_back(std::move(series));
    } else {
      Series series{name, {}, style, true};
      for (const curve::PointValues& point : record.points) {
        const PlotPoint p{plottedValue(point, request.x), plottedValue(point, yQuantity)};
        if (finite(p)) series.points.push_back(p);
      }
      panel.series.push_back(std::move(series));
    }
    if (analysesShown && record.curve != nullptr) addAnalyses(record, first, panel);
  }
  return panel;
}

}  // namespace

void fitFigureAxes(Figure& figure, AxisStart xStart, std::span<const AxisStart> yStart,
                   const std::optional<AxisLimits>& xLimits,
                   std::span<const std::optional<AxisLimits>> yLimits) {
  const FontSession fonts;
  Extent x;
  std::vector<Extent> y(figure.panels.size());
  for (std::size_t p = 0; p < figure.panels.size(); ++p) addExtents(figure.panels[p], x, y[p]);
  // The heights of the panels do not depend on the axes; the width depends on the y labels.
  const FigureLayout heights = layoutFor(figure);
  // Ticks stand 10 mm apart, or 2.2 font sizes when that is more, so that large labels do not run
  // into each other.
  const double yTick = std::max(kMmPerYTick * kPointsPerMm, 2.2 * figure.fontSize);
  for (std::size_t p = 0; p < figure.panels.size(); ++p) {
    const double budget = std::max(1.0, heights.panels[p].height() / yTick);
    const AxisStart start = p < yStart.size() ? yStart[p] : AxisStart::fromZero;
    const std::optional<AxisLimits> limits = p < yLimits.size() ? yLimits[p] : std::nullopt;
    figure.panels[p].y = axisOf(y[p], budget, start, limits);
  }
  // The layout is computed again now that the y axes are known, because their labels decide how
  // much width is left.
  const double width = layoutFor(figure).lowest().width();
  figure.x = axisOf(x, std::max(1.0, width / (kMmPerXTick * kPointsPerMm)), xStart, xLimits);
  // Wide tick labels (a large font, many digits) get fewer ticks so that they stay apart.
  double widest = 0;
  for (const double v : axisTicks(figure.x))
    widest = std::max(widest, measureText(tickLabel(v, figure.x.step), figure.fontSize).advance);
  const double spacing = widest + figure.fontSize;
  // A second fit with a smaller budget: if a label with its gap needs 18 mm on a 90 mm axis, the
  // budget falls from 7.5 to 5.
  if (spacing > kMmPerXTick * kPointsPerMm)
    figure.x = axisOf(x, std::max(1.0, width / spacing), xStart, xLimits);
}

Figure buildFigure(std::span<const LoadedRecord> records, const FigureRequest& request) {
  Figure figure;
  figure.widthMm = request.widthMm;
  figure.heightMm = request.heightMm;
  figure.title = request.title;
  figure.xTitle = axisTitle(request.x);
  figure.fontSize = request.fontSize;
  figure.lineWidth = request.lineWidth;
  std::vector<AxisStart> starts;
  for (const PlotQuantity y : request.y) {
    figure.panels.push_back(panelOf(records, request, y));
    starts.push_back(startOf(y));
  }
  figure.legend = request.legend;
  // Counting the first panel is enough, as the panels show the same records. Fewer than two
  // entries turn the legend off unless labels were given or it was asked for.
  std::size_t entries = 0;
  if (!figure.panels.empty())
    entries = static_cast<std::size_t>(std::ranges::count_if(
        figure.panels.front().series, [](const Series& s) { return s.inLegend; }));
  if (entries < 2 && request.labels.empty() && !request.legendAsked)
    figure.legend = LegendPlace::off;
  fitFigureAxes(figure, startOf(request.x), starts, request.xLimits, request.yLimits);
  return figure;
}

}  // namespace figures
