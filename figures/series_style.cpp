/*
 * Chooses how a record's line looks from its index alone, so the same index gives the same style
 * wherever it is asked for. Colours repeat after eight records, dashes and markers after four.
 */
#include "figures/series_style.h"

#include <array>

namespace figures {

namespace {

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

constexpr std::array<LineDash, 4> kMonoDashes{LineDash::solid, LineDash::dashed, LineDash::dotted,
                                              LineDash::dashDot};
constexpr std::array<MarkerShape, 4> kMarkers{MarkerShape::circle, MarkerShape::square,
                                              MarkerShape::triangle, MarkerShape::diamond};
// The lightest shade mixes this much white into the colour.
constexpr double kLightestTint = 0.62;

}  // namespace

Rgb paletteColour(std::size_t i) {
  return kPalette[i % kPalette.size()];
}

// In mono the dash and the marker advance together, so record 4 looks like record 0 again; in
// colour the line stays solid and record 4 differs by its colour.
SeriesStyle seriesStyle(std::size_t i, bool mono, DrawStyle draw) {
  SeriesStyle style;
  style.colour = mono ? Rgb{} : paletteColour(i);
  style.dash = mono ? kMonoDashes[i % kMonoDashes.size()] : LineDash::solid;
  style.line = draw != DrawStyle::markers;
  // In colour the markers take turns as well, so that overlaid markers stay apart in print.
  style.marker = draw == DrawStyle::lines ? MarkerShape::none : kMarkers[i % kMarkers.size()];
  return style;
}

Rgb shadeOf(const Rgb& colour, std::size_t k, std::size_t n) {
  // Also keeps n - 1 from being zero below. For n = 3 the shades mix in 0, 0.31 and 0.62 of white,
  // so k = 0 is the colour itself.
  if (n < 2) return colour;
  const double t = kLightestTint * static_cast<double>(k) / static_cast<double>(n - 1);
  return {colour.r + (1 - colour.r) * t, colour.g + (1 - colour.g) * t,
          colour.b + (1 - colour.b) * t};
}

}  // namespace figures
