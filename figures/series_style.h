#pragma once

#include <cstddef>

#include "figures/figure.h"

namespace figures {

enum class DrawStyle { lines, markers, both };

// The style of the i-th series of a figure: in colour, the colour-blind-safe palette of Okabe
// and Ito (black first) with solid lines; in black and white (mono), black with the line
// patterns solid, dashed, dotted, dash-dot and the markers circle, square, triangle, diamond
// taking turns. Markers are drawn for `markers` and `both`, lines for `lines` and `both`.
SeriesStyle seriesStyle(std::size_t i, bool mono, DrawStyle draw);

// The colour of the palette's i-th entry.
Rgb paletteColour(std::size_t i);

// The k-th of n shades of a colour, from the colour itself (k = 0) towards a light tint that
// still reads on white, so that a sequence of cycles shows its order.
Rgb shadeOf(const Rgb& colour, std::size_t k, std::size_t n);

}  // namespace figures
