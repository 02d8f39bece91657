/*
 * Puts panels under one x title, with their axes fitted from zero, and makes line series coloured
 * by index.
 */
#include "studies/study_figure.h"

#include "figures/record_figure.h"
#include "figures/series_style.h"

namespace studies {

figures::Figure studyFigure(std::string xTitle, std::vector<figures::Panel> panels) {
  figures::Figure figure;
  figure.xTitle = std::move(xTitle);
  figure.panels = std::move(panels);
  // Sized from figure.panels because the panels argument has already been moved from.
  const std::vector<figures::AxisStart> starts(figure.panels.size(), figures::AxisStart::fromZero);
  figures::fitFigureAxes(figure, figures::AxisStart::fromZero, starts, std::nullopt, {});
  return figure;
}

figures::Series paletteSeries(std::string name, std::vector<figures::PlotPoint> points,
                              std::size_t colour, bool dashed) {
  figures::Series series;
  series.name = std::move(name);
  series.points = std::move(points);
  series.style = figures::seriesStyle(colour, false, figures::DrawStyle::lines);
  // Set after seriesStyle, whose result replaces the whole style and would undo an earlier dash.
  if (dashed) series.style.dash = figures::LineDash::dashed;
  return series;
}

}  // namespace studies
