#pragma once

#include <cairo.h>

#include "figures/figure.h"

namespace figures {

// Draws the figure onto a cairo context whose user space is the page in points: white page,
// plot frame with ticks inward on all four sides (labelled at the bottom and the left), the
// axis titles, the title, each series as an antialiased line in its colour, the stored analyses
// over it and a legend of the series' names when there are several. Each curve is thinned to
// the output's resolution, `cell` points across (thinPolyline).
void drawFigure(cairo_t* cr, const Figure& figure, double cell);

// The colour of series i: the colour-blind-safe palette of Okabe and Ito, black first.
struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
};
Rgb seriesColour(std::size_t i);

// The label of a tick value: as many decimals as the step needs, a minus sign (U+2212) before
// a negative value and no sign on a zero.
std::string tickLabel(double value, double step);

}  // namespace figures
