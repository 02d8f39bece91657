/*
 * Checks the scaling of font units to pixels and the table of stroke glyphs. A glyph is a run of
 * count points starting at first in the shared array kFontPoints, and the two helpers below read
 * the table through that rule.
 */
#include <gtest/gtest.h>

#include "platform/font.h"

namespace platform {
namespace {

TEST(FontScaleTest, SizesScaleTheNaturalSizeLikeTheBgi) {
  for (const int units : {3, 10, 21, 40}) {
    // The factor is put on the units and not on the result, so both sides round the same exact
    // product. Doubling a rounded result could be one pixel off.
    EXPECT_EQ(FontScale(7).x(units), FontScale(4).x(2 * units)) << units;
    EXPECT_EQ(FontScale(7).y(units), FontScale(4).y(2 * units)) << units;
    EXPECT_EQ(FontScale(1).y(3 * units), FontScale(4).y(units)) << units;
    EXPECT_EQ(FontScale(5).x(3 * units), FontScale(4).x(4 * units)) << units;
  }
}

TEST(FontScaleTest, SizesOutsideTheRangeAreClamped) {
  EXPECT_EQ(FontScale(0).width("Hello"), FontScale(1).width("Hello"));
  EXPECT_EQ(FontScale(42).width("Hello"), FontScale(10).width("Hello"));
}

TEST(FontScaleTest, RoundsNegativeUnitsSymmetrically) {
  const FontScale scale(5);
  // Rounding down on both sides of zero would break this: 1.3 would give 1 but -1.3 would give -2.
  for (const int units : {1, 4, 7, 13}) EXPECT_EQ(scale.y(-units), -scale.y(units)) << units;
}

bool hasStrokes(unsigned char c) {
  return kFontGlyphs[c].count > 0;
}

bool sameShape(unsigned char a, unsigned char b) {
  const FontGlyph& ga = kFontGlyphs[a];
  const FontGlyph& gb = kFontGlyphs[b];
  // Equal counts let one index run through both point ranges. The advance is compared too, so
  // glyphs with the same strokes but different widths count as different.
  if (ga.count != gb.count || ga.advance != gb.advance) return false;
  for (std::size_t i = 0; i < ga.count; ++i) {
    const FontPoint& p = kFontPoints[ga.first + i];
    const FontPoint& q = kFontPoints[gb.first + i];
    if (p.x != q.x || p.y != q.y || p.startsStroke != q.startsStroke) return false;
  }
  return true;
}

TEST(FontTableTest, PrintableAsciiIsDrawnAndSpaceIsBlank) {
  EXPECT_FALSE(hasStrokes(' '));
  EXPECT_GT(kFontGlyphs[' '].advance, 0);
  for (int c = '!'; c <= '~'; ++c) {
    EXPECT_TRUE(hasStrokes(static_cast<unsigned char>(c))) << char(c);
    // Code B3h holds the box, so a character that looks like it has no drawing of its own.
    EXPECT_FALSE(sameShape(static_cast<unsigned char>(c), 0xB3)) << char(c) << " is the box";
  }
}

TEST(FontTableTest, CapitalsSpanTheCapLineToTheBaseline) {
  const FontGlyph& h = kFontGlyphs['H'];
  // The start values lie outside the expected range, so a glyph without points fails the checks. y
  // grows downwards, with the cap line at 0.
  int top = 100;
  int bottom = -100;
  for (std::size_t i = 0; i < h.count; ++i) {
    top = std::min<int>(top, kFontPoints[h.first + i].y);
    bottom = std::max<int>(bottom, kFontPoints[h.first + i].y);
  }
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, kFontCapHeight);
}

TEST(FontTableTest, CodePageLettersAndSignsAreTheirOwnGlyphs) {
  for (const unsigned char c : {0xF8, 0xFD, 0xE6, 0xF1, 0xF2, 0xF3, 0xF7, 0xFA, 0x81, 0x82, 0x84,
                                0x8E, 0x8F, 0x94, 0x99, 0x9A, 0xA4}) {
    EXPECT_TRUE(hasStrokes(c)) << int{c};
    EXPECT_FALSE(sameShape(c, 0xB3)) << int{c} << " is the box";
  }
  EXPECT_FALSE(sameShape(0x84, 'a')) << "the accent is added";
  // Equal shape includes equal advance, so FFh moves on as far as a space does.
  EXPECT_TRUE(sameShape(0xFF, ' ')) << "FFh is a blank";
}

}  // namespace
}  // namespace platform
