/*
 * Paints a Figure on a cairo context measured in points. drawFigure whitens the page, draws the
 * curves and analyses inside a clip to the plot frame, then lifts the clip and draws the axes and
 * the legend over them, so the legend's white box hides any curve beneath it. Colour, line width
 * and font stay set in the context from one helper to the next, so each helper sets those it
 * relies on. Analyses and legend rows take their colour through the series index, which ties them
 * to their curve.
 */
#include "figures/figure_drawing.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "figures/figure_layout.h"
#include "figures/modulus_table.h"
#include "figures/polyline_thinning.h"

namespace figures {

namespace {

constexpr const char* kFont = "DejaVu Sans";
constexpr double kLabelSize = 7.5;
constexpr double kTitleSize = 8.5;
constexpr double kHeadingSize = 9.5;
constexpr double kFrameWidth = 0.6;
constexpr double kCurveWidth = 0.9;
// The sizes here are in points; this one is 1.6 mm, about 4.5 points.
constexpr double kTickLength = 1.6 * kPointsPerMm;
constexpr double kMarkRadius = 1.8;

// Cairo takes colour parts from 0 to 1, so the 8-bit values are divided by 255.
constexpr std::array<Rgb, 8> kPalette{{
    {0, 0, 0},
    {0 / 255.0, 114 / 255.0, 178 / 255.0},
    {213 / 255.0, 94 / 255.0, 0 / 255.0},
    {0 / 255.0, 158 / 255.0, 115 / 255.0},
    {204 / 255.0, 121 / 255.0, 167 / 255.0},
    {230 / 255.0, 159 / 255.0, 0 / 255.0},
    {86 / 255.0, 180 / 255.0, 233 / 255.0},
    {240 / 255.0, 228 / 255.0, 66 / 255.0},
}};

void setColour(cairo_t* cr, const Rgb& c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void setFont(cairo_t* cr, double size, bool bold = false) {
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Shows text with its anchor at (x, y): ax 0 left, 0.5 centre, 1 right of the text's ink;
// ay the same from the top of capital letters to the baseline.
void showText(cairo_t* cr, const std::string& text, double x, double y, double ax, double ay) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  // The height of a capital is estimated from the font's ascent, not from the text's ink, so
  // labels in one row share a baseline whatever letters they hold.
  const double capital = font.ascent * 0.72;
  cairo_move_to(cr, x - extents.x_bearing - ax * extents.width, y + (1 - ay) * capital);
  cairo_show_text(cr, text.c_str());
}

void drawAxes(cairo_t* cr, const Figure& figure, const FigureLayout& layout) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, kFrameWidth);
  cairo_rectangle(cr, layout.left, layout.top, layout.plotWidth(), layout.plotHeight());
  cairo_stroke(cr);

  setFont(cr, kLabelSize);
  for (const float v : curve::tickValues(figure.x)) {
    const double px = pageX(layout, figure.x, v);
    cairo_move_to(cr, px, layout.bottom);
    cairo_line_to(cr, px, layout.bottom - kTickLength);
    cairo_move_to(cr, px, layout.top);
    cairo_line_to(cr, px, layout.top + kTickLength);
    // Centred under its tick, with the top of the capitals 2.2 mm below the frame.
    showText(cr, tickLabel(v, figure.x.step), px, layout.bottom + 2.2 * kPointsPerMm, 0.5, 0);
  }
  for (const float v : curve::tickValues(figure.y)) {
    const double py = pageY(layout, figure.y, v);
    cairo_move_to(cr, layout.left, py);
    cairo_line_to(cr, layout.left + kTickLength, py);
    cairo_move_to(cr, layout.right, py);
    cairo_line_to(cr, layout.right - kTickLength, py);
    showText(cr, tickLabel(v, figure.y.step), layout.left - 1.5 * kPointsPerMm, py, 1, 0.5);
  }
  // One stroke draws the ticks of both axes: the path grows through the two loops, and showing the
  // labels in between does not clear it.
  cairo_stroke(cr);

  setFont(cr, kTitleSize);
  showText(cr, figure.xTitle, (layout.left + layout.right) / 2, layout.bottom + 7.5 * kPointsPerMm,
           0.5, 0);
  // The origin moves to the title's anchor before the quarter turn, so the text can be centred on
  // (0, 0) and reads upwards. The restore keeps the turn away from the heading below.
  cairo_save(cr);
  cairo_translate(cr, 4 * kPointsPerMm, (layout.top + layout.bottom) / 2);
  cairo_rotate(cr, -M_PI / 2);
  showText(cr, figure.yTitle, 0, 0, 0.5, 0.5);
  cairo_restore(cr);

  if (!figure.title.empty()) {
    setFont(cr, kHeadingSize, true);
    // Centred over the plot frame, not over the page, whose left and right margins differ.
    showText(cr, figure.title, (layout.left + layout.right) / 2, 3.5 * kPointsPerMm, 0.5, 0);
  }
}

void drawSeries(cairo_t* cr, const Figure& figure, const FigureLayout& layout, const Series& series,
                std::size_t index, double cell) {
  // The path below starts from a first point, which an empty series does not have.
  if (series.points.empty()) return;
  std::vector<PagePoint> page;
  page.reserve(series.points.size());
  // Points go to page coordinates before thinning, because cell is a distance on the page.
  for (const PlotPoint& p : series.points)
    page.push_back({pageX(layout, figure.x, p.x), pageY(layout, figure.y, p.y)});
  const std::vector<PagePoint> kept = thinPolyline(page, cell);
  setColour(cr, seriesColour(index));
  cairo_set_line_width(cr, kCurveWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The round cap is also what makes a line of no length visible; with cairo's default butt cap
  // nothing would be drawn for it.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, kept.front().x, kept.front().y);
  // A lone point is drawn as the dot of a line of no length.
  if (kept.size() == 1) cairo_line_to(cr, kept.front().x, kept.front().y);
  for (std::size_t i = 1; i < kept.size(); ++i) cairo_line_to(cr, kept[i].x, kept[i].y);
  cairo_stroke(cr);
}

void drawAnalyses(cairo_t* cr, const Figure& figure, const FigureLayout& layout) {
  setFont(cr, kLabelSize);
  const std::array<double, 2> dash = {2.5, 1.5};
  for (const AxLine& line : figure.axLines) {
    setColour(cr, seriesColour(line.series));
    cairo_set_line_width(cr, kFrameWidth);
    cairo_set_dash(cr, dash.data(), dash.size(), 0);
    const double x0 = pageX(layout, figure.x, line.from.x);
    const double y0 = pageY(layout, figure.y, line.from.y);
    const double x1 = pageX(layout, figure.x, line.to.x);
    const double y1 = pageY(layout, figure.y, line.to.y);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
    // Dashing would otherwise carry over to the triangles stroked for the marks. The label that
    // follows ends 2.5 points left of the foot and has its baseline a tick length and one point
    // above it.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Left of the foot, where the curve has already risen away from the axis.
    showText(cr, "Ax = " + fixedText(line.ax, 2, DecimalMark::point) + " Å²", x1 - 2.5,
             y1 - kTickLength - 1, 1, 1);
  }
  for (const Mark& mark : figure.marks) {
    setColour(cr, seriesColour(mark.series));
    const double x = pageX(layout, figure.x, mark.at.x);
    const double y = pageY(layout, figure.y, mark.at.y);
    cairo_set_line_width(cr, kFrameWidth);
    if (mark.kind == MarkKind::collapse) {
      // An open triangle pointing down at the collapse point.
      cairo_move_to(cr, x, y - 0.5);
      // Page y grows downwards, so the subtractions go up: the tip lies 0.5 points above the
      // marked point and the flat side 4.6 above.
      cairo_line_to(cr, x - 2.4, y - 4.6);
      cairo_line_to(cr, x + 2.4, y - 4.6);
      cairo_close_path(cr);
      cairo_stroke(cr);
      showText(cr, "collapse", x + 3.5, y - 4, 0, 0.5);
    } else {
      cairo_arc(cr, x, y, kMarkRadius, 0, 2 * M_PI);
      cairo_fill(cr);
      showText(cr, std::to_string(mark.number), x + 2.5, y - 2.5, 0, 1);
    }
  }
}

void drawLegend(cairo_t* cr, const Figure& figure, const FigureLayout& layout) {
  if (figure.series.size() < 2) return;
  setFont(cr, kLabelSize);
  constexpr double kLine = 10;
  constexpr double kSample = 12;
  constexpr double kPad = 3;
  // The box is filled before its rows are drawn, so the widest name has to be measured first, in
  // the font the rows will use.
  double widest = 0;
  for (const Series& series : figure.series) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, series.name.c_str(), &extents);
    widest = std::max(widest, extents.x_advance);
  }
  // The three pads lie left of the sample, between sample and name, and right of the name. A
  // widest name of 40 points gives 9 + 12 + 40 = 61, and three series give a height of 6 + 30 =
  // 36.
  const double width = kPad * 3 + kSample + widest;
  const double height = kPad * 2 + kLine * static_cast<double>(figure.series.size());
  // The box sits in the top right corner of the frame, two points clear of the inward ticks.
  const double left = layout.right - kTickLength - 2 - width;
  const double top = layout.top + kTickLength + 2;
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, left, top, width, height);
  // Keeps the rectangle as the current path, so the stroke below can outline it.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 0.4);
  cairo_stroke(cr);
  for (std::size_t i = 0; i < figure.series.size(); ++i) {
    // The half step centres the text and the sample in the row: the first row's middle is 3 + 5 =
    // 8 points below the top of the box.
    const double row = top + kPad + kLine * (static_cast<double>(i) + 0.5);
    setColour(cr, seriesColour(i));
    cairo_set_line_width(cr, kCurveWidth);
    cairo_move_to(cr, left + kPad, row);
    cairo_line_to(cr, left + kPad + kSample, row);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    showText(cr, figure.series[i].name, left + kPad * 2 + kSample, row, 0, 0.5);
  }
}

}  // namespace

Rgb seriesColour(std::size_t i) {
  // Colours repeat after eight series, so series 8 is black again like series 0.
  return kPalette[i % kPalette.size()];
}

std::string tickLabel(double value, double step) {
  // Below 1, the decimals come from the step's power of ten: 0.5 gives −log10 ≈ 0.30, rounded up
  // to 1, and 0.05 gives about 1.30, rounded up to 2.
  const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
  std::string text = fixedText(value, decimals, DecimalMark::point);
  // A typeset minus sign rather than the hyphen.
  if (text.starts_with('-')) text.replace(0, 1, "−");
  return text;
}

void drawFigure(cairo_t* cr, const Figure& figure, double cell) {
  // Must be computed from the same inputs as in buildFigure, which chose the tick budgets for a
  // frame of this size.
  const FigureLayout layout = layoutFor(figure.widthMm, figure.heightMm, !figure.title.empty());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);

  cairo_save(cr);
  cairo_rectangle(cr, layout.left, layout.top, layout.plotWidth(), layout.plotHeight());
  cairo_clip(cr);
  for (std::size_t i = 0; i < figure.series.size(); ++i)
    drawSeries(cr, figure, layout, figure.series[i], i, cell);
  drawAnalyses(cr, figure, layout);
  // Lifts the clip, without which the tick labels and titles outside the frame would be cut away,
  // and also undoes the round caps and joins set by drawSeries.
  cairo_restore(cr);

  drawAxes(cr, figure, layout);
  drawLegend(cr, figure, layout);
}

}  // namespace figures
