#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

// A point of a glyph's strokes in font units: x from the glyph's left edge, y down from the
// cap line, so that a capital letter spans y = 0 … kFontCapHeight. A point that starts a
// stroke lifts the pen before it; a stroke of one point is a dot.
struct FontPoint {
  std::int8_t x;
  std::int8_t y;
  bool startsStroke;
};

struct FontGlyph {
  std::uint16_t first;   // index of the glyph's first point in kFontPoints
  std::uint16_t count;   // number of its points
  std::uint8_t advance;  // font units the pen moves on after the glyph
};

// The stroked text font, generated at build time from a Hershey font. Every byte of code
// page 437 has a glyph; bytes the font has no letter for show an empty box.
extern const std::array<FontGlyph, 256> kFontGlyphs;
extern const FontPoint kFontPoints[];
extern const int kFontCapHeight;

// Font units to pixels at one of the BGI character sizes 1 … 10 (4 is the font's natural
// size; others are clamped to that range). Coordinates round to the nearest pixel, so a
// glyph has the same shape wherever it is drawn.
class FontScale {
 public:
  explicit FontScale(int size);

  int x(int units) const;
  int y(int units) const;
  int advance(unsigned char character) const;
  int width(std::string_view text) const;
  // Pixel rows from the cap line down to the baseline (a capital is one row more).
  int capHeight() const { return y(kFontCapHeight); }

 private:
  int xNumerator_ = 1;
  int yNumerator_ = 1;
  int denominator_ = 1;
};

}  // namespace platform
