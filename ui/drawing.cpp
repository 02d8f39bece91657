/*
 * Draws the toolkit's bevels, panels, mixed text and rubber-band lines. Panels are built from a
 * filled bar and a bevel, and a titled panel stacks two of them over a saved piece of screen. Text
 * goes character by character through one pen, which switches between the bitmap glyphs and the
 * stroked font. The XOR lines stamp a brush image kept in the toolkit state.
 */
#include "ui/drawing.h"

#include <array>
#include <cstdint>

#include "platform/machine.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/toolkit_state.h"

namespace ui {

namespace {

using platform::LineStyle;
using platform::LineThickness;

struct Glyph {
  unsigned char code;
  std::array<std::uint8_t, 8> rows;
};

constexpr std::array<Glyph, 10> kGlyphs = {{
    {0x14, {0x00, 0x00, 0x7E, 0xA4, 0x24, 0x24, 0x24, 0xC4}},
    {0x12, {0x18, 0x3C, 0xFF, 0x18, 0x18, 0xFF, 0x3C, 0x18}},
    {0x1E, {0x08, 0x08, 0x1C, 0x1C, 0x3E, 0x3E, 0x7F, 0x00}},
    {0x1F, {0x00, 0x7F, 0x3E, 0x3E, 0x1C, 0x1C, 0x08, 0x08}},
    {0x10, {0x40, 0x70, 0x7C, 0x7F, 0x7C, 0x70, 0x40, 0x00}},
    {0x11, {0x01, 0x07, 0x1F, 0x7F, 0x1F, 0x07, 0x01, 0x00}},
    {0x18, {0x18, 0x3C, 0xFF, 0x18, 0x18, 0x18, 0x18, 0x18}},
    {0x19, {0x18, 0x18, 0x18, 0x18, 0x18, 0xFF, 0x3C, 0x18}},
    {0xFE, {0x00, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x00}},
    {0x7F, {0x18, 0x24, 0x18, 0x24, 0x42, 0x7E, 0x81, 0x81}},
}};

// A null result is the normal case and sends the character to the stroked font.
const Glyph* glyphFor(unsigned char code) {
  for (const auto& glyph : kGlyphs) {
    if (glyph.code == code) return &glyph;
  }
  return nullptr;
}

// The pen shared by drawText and drawGlyph.
struct Pen {
  // Kept one pixel left of the next free column, since drawGlyph counts its columns from 1.
  int x = 0;
  int y = 0;
  int colour = 0;
  static constexpr int kGlyphWidth = 8;
  static constexpr int kGlyphHeight = 8;
};

void drawGlyph(Pen& pen, const Glyph& glyph) {
  for (int r = 0; r < Pen::kGlyphHeight; ++r) {
    for (int k = 1; k <= Pen::kGlyphWidth; ++k) {
      // The highest bit is the leftmost pixel: k = 1 tests bit 7 and lands on pen.x + 1. Clear
      // bits paint nothing, so the background shows through.
      if (glyph.rows[static_cast<std::size_t>(r)] & (1u << (8 - k))) {
        gfx().putPixel(pen.x + k, pen.y + r, pen.colour);
      }
    }
  }
  pen.x += Pen::kGlyphWidth;
}

void solidLine(int colour, int x1, int y1, int x2, int y2) {
  gfx().setColor(colour);
  gfx().line(x1, y1, x2, y2);
}

void putBrushAlong(int from, int to, bool horizontal, int fixed) {
  // The bounds are compared as unsigned words, so a reversed pair walks the open interval
  // between them.
  auto& g = gfx();
  const auto put = [&](int i) {
    if (horizontal) {
      g.putImage(i, fixed, xorBrush(), platform::PutOperation::kXor);
    } else {
      g.putImage(fixed, i, xorBrush(), platform::PutOperation::kXor);
    }
  };
  // From 10 to 13 the brush is put at 10, 11, 12 and 13; from 13 to 10 only at 11 and 12. Equal
  // bounds give one put.
  if (static_cast<std::uint16_t>(to) >= static_cast<std::uint16_t>(from)) {
    for (int i = from; i <= to; ++i) put(i);
  } else {
    for (int i = to + 1; i <= from - 1; ++i) put(i);
  }
}

}  // namespace

platform::Image& xorBrush() {
  return toolkit().xorBrush;
}

// Light falls from the top left: white (15) on the top and left edges looks raised, dark grey (8)
// there looks sunken. The four lines share no pixel, so their order does not affect the corners.
void drawBevel(int x1, int y1, int x2, int y2, bool raised) {
  gfx().setLineStyle(LineStyle::kSolid, LineThickness::kNormal);
  if (raised) {
    solidLine(15, x1, y1, x2, y1);
    solidLine(15, x1, y1 + 1, x1, y2);
    solidLine(8, x1 + 1, y2, x2, y2);
    solidLine(8, x2, y1 + 1, x2, y2 - 1);
  } else {
    solidLine(8, x1, y1, x2 - 1, y1);
    solidLine(8, x1, y1 + 1, x1, y2 - 1);
    solidLine(15, x1, y2, x2, y2);
    solidLine(15, x2, y1, x2, y2 - 1);
  }
}

void drawPanel(int x1, int y1, int x2, int y2, int colour, bool raised) {
  hidePointer(mouseState());
  gfx().setFillStyle(platform::FillPattern::kSolid, colour);
  // Inset by one pixel on every side, leaving the border to the bevel.
  gfx().bar(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  drawBevel(x1, y1, x2, y2, raised);
}

void openTitledPanel(int x1, int y1, int x2, int y2, int colour, std::string_view title,
                     TitledPanel& panel) {
  // The pointer has to be gone before getImage, or it would be saved with the background and
  // reappear on closing.
  hidePointer(mouseState());
  panel.x1 = x1;
  panel.y1 = y1;
  panel.x2 = x2;
  panel.y2 = y2;
  panel.colour = colour;
  panel.title = std::string(title.substr(0, 255));
  panel.savedImage = gfx().getImage(x1, y1, x2, y2);
  drawPanel(x1, y1, x2, y1 + 17, 1, true);
  gfx().setColor(14);
  drawText(x1 + 4, y1 + 5, 14, panel.title);
  // With y1 at 100 the title bar covers rows 100 to 117 and the body starts at 118.
  drawPanel(x1, y1 + 18, x2, y2, colour, true);
}

// Needs a panel that was opened before. Overlapping panels must be closed in reverse order,
// because each image holds whatever lay beneath at its opening.
void closeTitledPanel(TitledPanel& panel) {
  hidePointer(mouseState());
  gfx().putImage(panel.x1, panel.y1, panel.savedImage, platform::PutOperation::kCopy);
  panel.savedImage = {};
}

void drawText(int x, int y, int colour, std::string_view text) {
  // Starting at x - 1 makes both kinds of character line up: for x = 20 a glyph fills columns 20
  // to 27, and the next character begins at 28.
  Pen pen{x - 1, y, colour};
  for (const char ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    if (const Glyph* glyph = glyphFor(code)) {
      drawGlyph(pen, *glyph);
    } else {
      const std::string_view one(&ch, 1);
      gfx().outTextXY(pen.x + 1, y, one);
      pen.x += gfx().textWidth(one);
    }
  }
}

// To erase a line, repeat the call with the bounds in the same order; swapped bounds skip the end
// points and would leave them on screen.
void xorHLine(int x1, int x2, int y) {
  putBrushAlong(x1, x2, true, y);
}
void xorVLine(int y1, int y2, int x) {
  putBrushAlong(y1, y2, false, x);
}

}  // namespace ui
