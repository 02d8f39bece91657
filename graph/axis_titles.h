#pragma once

#include <string>
#include <vector>

#include "graph/quantity.h"

namespace graph {

// One piece of an axis title: its text (code page 437, 14h standing for Π) with its left
// column and centre row. Pieces with Π go through the glyph-aware text routine.
struct AxisTitlePart {
  std::string text;
  int x = 0;
  int y = 0;
  bool glyphs = false;
  bool operator==(const AxisTitlePart&) const = default;
};

// The title of an axis showing code: "A, A" with a raised "°²" for area, "S/So" for a
// relative trough area, the time title of the unit for time. No title for an unknown code.
std::vector<AxisTitlePart> axisTitle(Axis axis, QuantityCode code, bool relative, char timeUnit);

// Draws the title of one axis of the current window in colour.
void drawAxisTitle(Axis axis, int colour);

}  // namespace graph
