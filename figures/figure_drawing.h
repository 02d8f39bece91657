#pragma once

#include <cairo.h>

#include "figures/figure.h"

namespace figures {

// Draws the figure onto a cairo context whose user space is the page in points: white page;
// for each panel its frame with ticks inward on all four sides (labelled at the left, and at
// the bottom of the lowest panel), its bands, its series (antialiased lines in their colours
// and patterns, open markers) and the stored analyses over them with labels that keep clear of
// each other; the axis titles, the title and the legend. Each curve is thinned to the output's
// resolution, `cell` points across (thinPolyline). Every mark and text starts a path of its
// own.
void drawFigure(cairo_t* cr, const Figure& figure, double cell);

}  // namespace figures
