#pragma once

#include <string>
#include <string_view>

#include "platform/image.h"

namespace ui {

void drawBevel(int x1, int y1, int x2, int y2, bool raised);
// Fills the inside of the rectangle and draws its bevel; leaves the pointer hidden.
void drawPanel(int x1, int y1, int x2, int y2, int colour, bool raised);

struct TitledPanel {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int colour = 0;
  platform::Image savedImage;
  std::string title;
};

void openTitledPanel(int x1, int y1, int x2, int y2, int colour, std::string_view title,
                     TitledPanel& panel);
void closeTitledPanel(TitledPanel& panel);

// Draws text starting at x with the ten special codes (14h pi, arrows, triangles, the
// square, 7Fh) taken from 8 × 8 glyphs and everything else from the stroked font. The
// caller sets the drawing colour to colour first.
void drawText(int x, int y, int colour, std::string_view text);

// Rubber-band lines: the xorBrush put with XOR along the line, so drawing twice removes it.
void xorHLine(int x1, int x2, int y);
void xorVLine(int y1, int y2, int x);

// The 2 × 2 image of colour 9 that the XOR lines and the edit caret are made of.
platform::Image& xorBrush();

}  // namespace ui
