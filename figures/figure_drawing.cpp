/*
 * Draws a figure on a cairo context, with page lengths in points and y growing downwards. For each
 * panel the bands, series and stored analyses are drawn clipped to its frame, and the places they
 * take up are gathered as ink points and symbol boxes. The legend and then the label places are
 * chosen from these, so both depend on the drawing before them. Labels are drawn once all panels
 * are done, and the axes come last, over the ends of the curves.
 */
#include "figures/figure_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "figures/figure_axis.h"
#include "figures/figure_layout.h"
#include "figures/figure_text.h"
#include "figures/label_placement.h"
#include "figures/modulus_table.h"
#include "figures/polyline_thinning.h"

namespace figures {

namespace {

constexpr double kFrameWidth = 0.6;
constexpr double kTickLength = 1.6 * kPointsPerMm;
// Also used by drawLabels, to start a leader line clear of the symbol.
constexpr double kMarkRadius = 1.8;
// Curve points are counted for the legend's and labels' places at this resolution.
constexpr double kInkCell = 1;
// A band is its colour mixed with this much white.
constexpr double kBandTint = 0.72;
// Length of the line or band sample in a legend row; legendBox counts it in the width and
// drawLegend draws it.
constexpr double kLegendSample = 14;

void setColour(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// Points beyond the axis limits are kept; the clip set by drawFigure cuts off what falls outside
// the frame.
std::vector<PagePoint> onPage(const Box& frame, const curve::AxisFit& x, const curve::AxisFit& y,
                              std::span<const PlotPoint> points) {
  std::vector<PagePoint> page;
  page.reserve(points.size());
  for (const PlotPoint& p : points) page.push_back({pageX(frame, x, p.x), pageY(frame, y, p.y)});
  return page;
}

// The pattern grows with the line width, so thick and thin lines keep the same look; widths under
// 0.5 count as 0.5. A line of 0.9 gets dashes of 3.6 with gaps of 1.98.
void setDash(cairo_t* cr, LineDash dash, double width) {
  const double w = std::max(width, 0.5);
  switch (dash) {
    case LineDash::solid:
      cairo_set_dash(cr, nullptr, 0, 0);
      break;
    case LineDash::dashed: {
      const std::array<double, 2> pattern{4 * w, 2.2 * w};
      cairo_set_dash(cr, pattern.data(), pattern.size(), 0);
      break;
    }
    case LineDash::dotted: {
      // A dash of no length shows as a dot only with round line caps, so the caller must have set
      // them. The same goes for the dot in dashDot.
      const std::array<double, 2> pattern{0, 2 * w};
      cairo_set_dash(cr, pattern.data(), pattern.size(), 0);
      break;
    }
    case LineDash::dashDot: {
      const std::array<double, 4> pattern{4 * w, 1.8 * w, 0, 1.8 * w};
      cairo_set_dash(cr, pattern.data(), pattern.size(), 0);
      break;
    }
  }
}

// The default line width of 0.9 would give 1.53, so the minimum of 1.6 applies; a width of 2 gives
// 3.4.
double markerRadius(const Figure& figure) {
  return std::max(1.6, 1.7 * figure.lineWidth);
}

// An open marker centred at (x, y), on a path of its own, filled white so that lines under it
// do not show through.
void drawMarker(cairo_t* cr, MarkerShape shape, double x, double y, double r, const Rgb& colour) {
  // Without a new path, cairo_arc would join the circle to the last current point with a line. The
  // caller sets the width of the outline.
  cairo_new_path(cr);
  switch (shape) {
    case MarkerShape::none:
      // drawLegend relies on this return, as it calls here for series without markers too.
      return;
    case MarkerShape::circle:
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      break;
    case MarkerShape::square:
      // A side of 1.76 r gives an area of 3.10 r², close to the circle's 3.14 r², so the two look
      // equally large.
      cairo_rectangle(cr, x - r * 0.88, y - r * 0.88, r * 1.76, r * 1.76);
      break;
    case MarkerShape::triangle:
      cairo_move_to(cr, x, y - r * 1.15);
      cairo_line_to(cr, x + r * 1.05, y + r * 0.7);
      cairo_line_to(cr, x - r * 1.05, y + r * 0.7);
      break;
    case MarkerShape::diamond:
      cairo_move_to(cr, x, y - r * 1.2);
      cairo_line_to(cr, x + r * 1.0, y);
      cairo_line_to(cr, x, y + r * 1.2);
      cairo_line_to(cr, x - r * 1.0, y);
      break;
  }
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  // Keeps the path, so that the outline is stroked along the same shape over the white.
  cairo_fill_preserve(cr);
  setColour(cr, colour);
  cairo_stroke(cr);
}

// Needs at least one point, as it reads the first. The caller sets colour, width and dash, and
// round caps if a lone point is to show.
void strokeLine(cairo_t* cr, std::span<const PagePoint> points) {
  cairo_new_path(cr);
  cairo_move_to(cr, points.front().x, points.front().y);
  // A lone point is drawn as the dot of a line of no length.
  if (points.size() == 1) cairo_line_to(cr, points.front().x, points.front().y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_stroke(cr);
}

void drawSeries(cairo_t* cr, const Figure& figure, const Series& series,
                std::span<const PagePoint> page, double cell) {
  if (page.empty()) return;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (series.style.line) {
    setColour(cr, series.style.colour);
    cairo_set_line_width(cr, figure.lineWidth);
    setDash(cr, series.style.dash, figure.lineWidth);
    // Only the line is thinned, by the cell of the output; the marker spacing below is measured on
    // the full list of points.
    strokeLine(cr, thinPolyline(page, cell));
    // Back to a solid line, or the marker outlines would be dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  if (series.style.marker == MarkerShape::none) return;
  // Markers where the curve has moved on by more than a marker, so that none covers another.
  const double r = markerRadius(figure);
  cairo_set_line_width(cr, std::max(0.5, 0.8 * figure.lineWidth));
  PagePoint last = page.front();
  for (std::size_t i = 0; i < page.size(); ++i) {
    const PagePoint& p = page[i];
    // The distance is taken from the last marker drawn, not from the point before, so closely
    // spaced points still add up to a new marker. With a radius of 1.6 the next one comes at least
    // 4.8 points away. The first point gets a marker in any case.
    if (i > 0 && std::hypot(p.x - last.x, p.y - last.y) < 3 * r) continue;
    drawMarker(cr, series.style.marker, p.x, p.y, r, series.style.colour);
    last = p;
  }
}

void drawBand(cairo_t* cr, const Box& frame, const Figure& figure, const Panel& panel,
              const Band& band) {
  if (band.lower.empty() || band.upper.empty()) return;
  const Rgb& c = band.colour;
  // A channel of 0 becomes 0.72 and one of 1 stays 1. The tint is opaque rather than transparent,
  // so a later band covers an earlier one where they overlap.
  cairo_set_source_rgb(cr, c.r + (1 - c.r) * kBandTint, c.g + (1 - c.g) * kBandTint,
                       c.b + (1 - c.b) * kBandTint);
  cairo_new_path(cr);
  const auto to = [&](const PlotPoint& p) {
    cairo_line_to(cr, pageX(frame, figure.x, p.x), pageY(frame, panel.y, p.y));
  };
  cairo_move_to(cr, pageX(frame, figure.x, band.lower.front().x),
                pageY(frame, panel.y, band.lower.front().y));
  std::for_each(band.lower.begin() + 1, band.lower.end(), to);
  // The upper line is walked backwards, so that the outline goes round the region; forwards, it
  // would cross over itself.
  std::for_each(band.upper.rbegin(), band.upper.rend(), to);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// An index without a series gives black. The black is static because a reference to it is
// returned.
const Rgb& colourOf(const Panel& panel, std::size_t series) {
  static const Rgb black;
  return series < panel.series.size() ? panel.series[series].style.colour : black;
}

// The layout must be the one made for this figure, as its boxes are read by panel index. The text
// calls come in pairs: measureText is told the size, while showTextAt draws in the font last
// selected, so the two must agree or the text sits off its place.
void drawAxes(cairo_t* cr, const Figure& figure, const FigureLayout& layout) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, kFrameWidth);
  selectFont(cr, figure.fontSize);
  for (std::size_t p = 0; p < figure.panels.size(); ++p) {
    const Box& frame = layout.panels[p];
    const Panel& panel = figure.panels[p];
    cairo_new_path(cr);
    cairo_rectangle(cr, frame.left, frame.top, frame.width(), frame.height());
    // Ticks point into the plot from both opposite sides. They share one path with the frame and
    // are stroked together with it.
    for (const double v : axisTicks(figure.x)) {
      const double px = pageX(frame, figure.x, v);
      cairo_move_to(cr, px, frame.bottom);
      cairo_line_to(cr, px, frame.bottom - kTickLength);
      cairo_move_to(cr, px, frame.top);
      cairo_line_to(cr, px, frame.top + kTickLength);
    }
    for (const double v : axisTicks(panel.y)) {
      const double py = pageY(frame, panel.y, v);
      cairo_move_to(cr, frame.left, py);
      cairo_line_to(cr, frame.left + kTickLength, py);
      cairo_move_to(cr, frame.right, py);
      cairo_line_to(cr, frame.right - kTickLength, py);
    }
    cairo_stroke(cr);
    for (const double v : axisTicks(panel.y)) {
      // The fractions 1 and 0.5 put the right edge of the label at yLabelsRight and its middle at
      // the height of the tick.
      const std::string text = tickLabel(v, panel.y.step);
      const Box box = anchoredBox(measureText(text, figure.fontSize), layout.yLabelsRight,
                                  pageY(frame, panel.y, v), 1, 0.5);
      showTextAt(cr, text, box.left, box.top);
    }
  }
  // The x axis is shared, so its labels and title are written once, under the lowest panel.
  for (const double v : axisTicks(figure.x)) {
    const std::string text = tickLabel(v, figure.x.step);
    const Box box = anchoredBox(measureText(text, figure.fontSize),
                                pageX(layout.lowest(), figure.x, v), layout.xLabelsTop, 0.5, 0);
    showTextAt(cr, text, box.left, box.top);
  }

  const double size = titleSize(figure);
  selectFont(cr, size);
  const Box& lowest = layout.lowest();
  const Box xTitle = anchoredBox(measureText(figure.xTitle, size), (lowest.left + lowest.right) / 2,
                                 layout.xTitleTop, 0.5, 0);
  showTextAt(cr, figure.xTitle, xTitle.left, xTitle.top);
  for (std::size_t p = 0; p < figure.panels.size(); ++p) {
    const Box& frame = layout.panels[p];
    const std::string& title = figure.panels[p].yTitle;
    // The box is centred on the origin, which is then moved to the middle of the frame's height
    // and turned a quarter, so that the title reads upwards. The restore undoes this before the
    // next panel.
    const Box box = anchoredBox(measureText(title, size), 0, 0, 0.5, 0.5);
    cairo_save(cr);
    cairo_translate(cr, layout.yTitleCentre, (frame.top + frame.bottom) / 2);
    cairo_rotate(cr, -M_PI / 2);
    showTextAt(cr, title, box.left, box.top);
    cairo_restore(cr);
  }

  if (!figure.title.empty()) {
    const double heading = headingSize(figure);
    selectFont(cr, heading, TextWeight::bold);
    // Bold text has other widths, so the weight must be given here as well as to selectFont.
    const Box box = anchoredBox(measureText(figure.title, heading, TextWeight::bold),
                                (lowest.left + lowest.right) / 2, layout.titleTop, 0.5, 0);
    showTextAt(cr, figure.title, box.left, box.top);
  }
}

// One row of the legend. Exactly one of style and band is set, and drawLegend tells the two kinds
// of row apart by band. Both point into the figure, which must outlive the entries.
struct LegendEntry {
  std::string name;
  const SeriesStyle* style = nullptr;
  const Band* band = nullptr;
};

// Only the first panel is listed, bands before series. An empty list means that no legend is
// drawn.
std::vector<LegendEntry> legendEntries(const Figure& figure) {
  std::vector<LegendEntry> entries;
  if (figure.legend == LegendPlace::off || figure.panels.empty()) return entries;
  for (const Band& band : figure.panels.front().bands)
    if (band.inLegend) entries.push_back({band.name, nullptr, &band});
  for (const Series& series : figure.panels.front().series)
    if (series.inLegend) entries.push_back({series.name, &series.style, nullptr});
  return entries;
}

// Gives the legend's box inside the frame. Its pad and line factors are repeated in drawLegend and
// must stay the same there, or the rows no longer fit the box.
Box legendBox(const Figure& figure, const Box& frame, std::span<const LegendEntry> entries,
              std::span<const PagePoint> ink, std::span<const Box> symbols) {
  const double pad = 0.4 * figure.fontSize;
  const double line = 1.33 * figure.fontSize;
  double widest = 0;
  for (const LegendEntry& entry : entries)
    widest = std::max(widest, measureText(entry.name, figure.fontSize).advance);
  // Three pads: before the sample, between sample and name, and after the name. At a font size of
  // 7.5 the pad is 3 and a row 9.975, so two entries make a box 25.95 high.
  const double width = pad * 3 + kLegendSample + widest;
  const double height = pad * 2 + line * static_cast<double>(entries.size());
  // Keeps the box clear of the inward ticks.
  const double inset = kTickLength + 2;
  const Box upperRight{frame.right - inset - width, frame.top + inset, frame.right - inset,
                       frame.top + inset + height};
  // Shifts that carry the upper right box to the left side and to the bottom; half a shift puts it
  // in the middle of a side.
  const double toLeft = frame.left + inset - upperRight.left;
  const double down = frame.bottom - inset - upperRight.bottom;
  const auto at = [&](double dx, double dy) {
    return Box{upperRight.left + dx, upperRight.top + dy, upperRight.right + dx,
               upperRight.bottom + dy};
  };
  switch (figure.legend) {
    case LegendPlace::upperLeft:
      return at(toLeft, 0);
    case LegendPlace::lowerRight:
      return at(0, down);
    case LegendPlace::lowerLeft:
      return at(toLeft, down);
    case LegendPlace::best: {
      // The place over the fewest curve points, a mark of the analyses or the place of its
      // label counting as a stretch of curve: the corners first, then the middles of the sides.
      constexpr std::size_t kMarkWeight = 50;
      // The order decides between equals, as only a strictly smaller count replaces the best so
      // far. In an empty plot the upper right corner wins.
      const std::array<Box, 8> places{upperRight,           at(toLeft, 0),     at(0, down),
                                      at(toLeft, down),     at(toLeft / 2, 0), at(toLeft / 2, down),
                                      at(toLeft, down / 2), at(0, down / 2)};
      Box best = upperRight;
      std::size_t fewest = SIZE_MAX;
      for (const Box& box : places) {
        std::size_t count = 0;
        for (const PagePoint& p : ink)
          if (p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom) ++count;
        // Each symbol or label place touched adds 50, so a place over 30 curve points is still
        // taken before one over a single mark.
        for (const Box& symbol : symbols)
          if (box.overlaps(symbol)) count += kMarkWeight;
        if (count < fewest) fewest = count, best = box;
      }
      return best;
    }
    // With `off` the entries are empty and drawFigure does not call this function; the answer is
    // then only a fallback.
    case LegendPlace::upperRight:
    case LegendPlace::off:
      break;
  }
  return upperRight;
}

// The box must come from legendBox with the same entries. It is filled white first, so curves
// under it do not run through the names.
void drawLegend(cairo_t* cr, const Figure& figure, const Box& box,
                std::span<const LegendEntry> entries) {
  const double pad = 0.4 * figure.fontSize;
  const double line = 1.33 * figure.fontSize;
  cairo_new_path(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, box.left, box.top, box.width(), box.height());
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  selectFont(cr, figure.fontSize);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const LegendEntry& entry = entries[i];
    // The middle of the row, on which the sample, marker and name are all centred.
    const double row = box.top + pad + line * (static_cast<double>(i) + 0.5);
    const double sample = box.left + pad;
    if (entry.band != nullptr) {
      const Rgb& c = entry.band->colour;
      cairo_new_path(cr);
      cairo_set_source_rgb(cr, c.r + (1 - c.r) * kBandTint, c.g + (1 - c.g) * kBandTint,
                           c.b + (1 - c.b) * kBandTint);
      cairo_rectangle(cr, sample, row - line * 0.3, kLegendSample, line * 0.6);
      cairo_fill(cr);
    } else {
      const SeriesStyle& style = *entry.style;
      if (style.line) {
        setColour(cr, style.colour);
        cairo_set_line_width(cr, figure.lineWidth);
        // Set again here because the restore after the panel's clip has also undone the caps that
        // drawSeries set.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setDash(cr, style.dash, figure.lineWidth);
        const std::array<PagePoint, 2> ends{{{sample, row}, {sample + kLegendSample, row}}};
        strokeLine(cr, ends);
        cairo_set_dash(cr, nullptr, 0, 0);
      }
      cairo_set_line_width(cr, std::max(0.5, 0.8 * figure.lineWidth));
      drawMarker(cr, style.marker, sample + kLegendSample / 2, row, markerRadius(figure),
                 style.colour);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    const Box text = anchoredBox(measureText(entry.name, figure.fontSize),
                                 sample + kLegendSample + pad, row, 0, 0.5);
    showTextAt(cr, entry.name, text.left, text.top);
  }
}

// The symbols of the stored analyses, and the requests for their labels.
void drawAnalyses(cairo_t* cr, const Figure& figure, const Panel& panel, const Box& frame,
                  std::vector<LabelRequest>& labels, std::vector<Box>& symbols,
                  std::vector<PagePoint>& ink) {
  // The label texts are not drawn here but handed on as requests, since their places can be
  // settled only when every symbol and the legend are known.
  const std::array<double, 2> dash = {2.5, 1.5};
  cairo_set_line_width(cr, kFrameWidth);
  for (const AxLine& line : panel.axLines) {
    const Rgb& colour = colourOf(panel, line.series);
    setColour(cr, colour);
    cairo_set_dash(cr, dash.data(), dash.size(), 0);
    const std::array<PagePoint, 2> ends{{
        {pageX(frame, figure.x, line.from.x), pageY(frame, panel.y, line.from.y)},
        {pageX(frame, figure.x, line.to.x), pageY(frame, panel.y, line.to.y)},
    }};
    strokeLine(cr, ends);
    cairo_set_dash(cr, nullptr, 0, 0);
    // A straight line has only its two ends, which would hardly count as ink. These 21 evenly
    // spaced points, both ends included, make the legend and labels keep off its whole length.
    for (int i = 0; i <= 20; ++i) {
      const double t = i / 20.0;
      ink.push_back(
          {ends[0].x + t * (ends[1].x - ends[0].x), ends[0].y + t * (ends[1].y - ends[0].y)});
    }
    // Left of the foot, where the curve has already risen away from the axis.
    const std::string text = "Ax = " + fixedText(line.ax, 2, DecimalMark::point) + " Å²";
    labels.push_back({text, ends[1],
                      anchoredBox(measureText(text, figure.fontSize), ends[1].x - 2.5,
                                  ends[1].y - kTickLength - 1, 1, 1),
                      colour});
  }
  for (const Mark& mark : panel.marks) {
    const Rgb& colour = colourOf(panel, mark.series);
    setColour(cr, colour);
    const double x = pageX(frame, figure.x, mark.at.x);
    const double y = pageY(frame, panel.y, mark.at.y);
    cairo_new_path(cr);
    if (mark.kind == MarkKind::collapse) {
      // An open triangle pointing down at the collapse point.
      cairo_move_to(cr, x, y - 0.5);
      // Smaller y is higher on the page, so the base lies above the tip, and the tip stops 0.5
      // short of the collapse point. The box noted in symbols reaches 0.4 beyond the triangle on
      // the left, right and top.
      cairo_line_to(cr, x - 2.4, y - 4.6);
      cairo_line_to(cr, x + 2.4, y - 4.6);
      cairo_close_path(cr);
      cairo_stroke(cr);
      symbols.push_back({x - 2.8, y - 5, x + 2.8, y});
      const std::string text = "collapse";
      labels.push_back({text,
                        {x, y},
                        anchoredBox(measureText(text, figure.fontSize), x + 3.5, y - 3, 0, 0.5),
                        colour});
    } else {
      cairo_arc(cr, x, y, kMarkRadius, 0, 2 * M_PI);
      cairo_fill(cr);
      symbols.push_back({x - kMarkRadius, y - kMarkRadius, x + kMarkRadius, y + kMarkRadius});
      const std::string text = std::to_string(mark.number);
      // The point itself is the anchor and the box only the preferred place, up and to the right
      // of the dot; placeLabels settles the final one.
      labels.push_back({text,
                        {x, y},
                        anchoredBox(measureText(text, figure.fontSize), x + 2, y - 1.5, 0, 1),
                        colour});
    }
  }
}

// A point inside the box is its own nearest point, which gives a distance of 0 and so no leader
// line.
PagePoint nearestOn(const Box& box, const PagePoint& p) {
  return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
}

void drawLabels(cairo_t* cr, const Figure& figure, std::span<const PlacedLabel> labels) {
  selectFont(cr, figure.fontSize);
  for (const PlacedLabel& label : labels) {
    setColour(cr, label.colour);
    const PagePoint end = nearestOn(label.box, label.anchor);
    const double length = std::hypot(end.x - label.anchor.x, end.y - label.anchor.y);
    // Leaves out leaders too short to be seen beyond the symbol, and keeps the division below away
    // from a length of 0. At a length of 10, t is 0.23 and the line starts 2.3 points from the
    // anchor.
    if (label.leader && length > kMarkRadius + 1.5) {
      // From the edge of the point's symbol to the label.
      const double t = (kMarkRadius + 0.5) / length;
      cairo_set_line_width(cr, 0.35);
      const std::array<PagePoint, 2> ends{{
          {label.anchor.x + t * (end.x - label.anchor.x),
           label.anchor.y + t * (end.y - label.anchor.y)},
          end,
      }};
      strokeLine(cr, ends);
    }
    showTextAt(cr, label.text, label.box.left, label.box.top);
  }
}

}  // namespace

// The cell is the resolution to which curve lines are thinned and should suit the output. The
// whole surface is painted white first, so anything already drawn on it is lost.
void drawFigure(cairo_t* cr, const Figure& figure, double cell) {
  const FigureLayout layout = layoutFor(figure);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);

  // Held back until all panels are drawn; drawing them after the clip is lifted also keeps their
  // text from being cut.
  std::vector<std::vector<PlacedLabel>> labels(figure.panels.size());
  const std::vector<LegendEntry> entries = legendEntries(figure);
  for (std::size_t p = 0; p < figure.panels.size(); ++p) {
    const Panel& panel = figure.panels[p];
    const Box& frame = layout.panels[p];
    // The save and restore confine the clip to this panel. Clips in cairo only ever shrink, so
    // without the restore the next panel would be cut to its overlap with this one.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, frame.left, frame.top, frame.width(), frame.height());
    cairo_clip(cr);
    for (const Band& band : panel.bands) drawBand(cr, frame, figure, panel, band);
    std::vector<PagePoint> ink;
    for (const Series& series : panel.series) {
      const std::vector<PagePoint> page = onPage(frame, figure.x, panel.y, series.points);
      drawSeries(cr, figure, series, page, cell);
      // Thinned to a fixed 1 point whatever the output cell, so that a densely recorded curve does
      // not outweigh a sparse one and the legend lands in the same place at any resolution.
      const std::vector<PagePoint> coarse = thinPolyline(page, kInkCell);
      ink.insert(ink.end(), coarse.begin(), coarse.end());
    }
    std::vector<LabelRequest> requests;
    std::vector<Box> taken;
    drawAnalyses(cr, figure, panel, frame, requests, taken, ink);
    cairo_restore(cr);

    if (p == 0 && !entries.empty()) {
      // The legend keeps off the symbols and the places the labels would like. Only the symbols
      // and the legend itself are then passed on as taken, because a label must be free to use its
      // own preferred place.
      std::vector<Box> avoided = taken;
      for (const LabelRequest& request : requests) avoided.push_back(request.preferred);
      const Box box = legendBox(figure, frame, entries, ink, avoided);
      drawLegend(cr, figure, box, entries);
      taken.push_back(box);
    }
    // Labels stay 1 point inside the frame, clear of its line.
    const Box inner{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
    labels[p] = placeLabels(requests, inner, taken, ink);
  }
  for (const std::vector<PlacedLabel>& placed : labels) drawLabels(cr, figure, placed);
  drawAxes(cr, figure, layout);
}

}  // namespace figures
