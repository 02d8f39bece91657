/*
 * Checks the conversion between code page 437 bytes and UTF-8 in both directions. Characters
 * without a byte separate the two ways back: the exact conversion returns nothing, the lenient one
 * puts question marks. The last test covers a different repair, in which text that is not valid
 * UTF-8 stays UTF-8 and gets replacement characters.
 */
#include "platform/cp437.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp437, EveryByteSurvivesTheTripThroughUtf8) {
  std::string all;
  // The zero byte comes first, so the conversions must go by the string's length and not stop at a
  // terminator.
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string utf8 = cp437ToUtf8(all);
  EXPECT_EQ(utf8ToCp437Exact(utf8), all);
  EXPECT_EQ(utf8ToCp437(utf8), all);
}

TEST(Cp437, KnownCharacters) {
  struct Case {
    std::string cp437;
    std::string utf8;
  };
  // Some literals are split because a hex escape swallows every hex digit after it: "\xF8" and "C"
  // in one literal would be a single, too large escape.
  const Case cases[] = {
      {"T air, \xF8"
       "C",
       "T air, °C"},
      {"A\xFD", "A²"},
      {"\x81"
       "ber",
       "über"},
      {"\xE6l", "µl"},
      {"\xC9\xCD\xBB", "╔═╗"},
      {"\t\r\n\x14", "\t\r\n\x14"},  // control codes pass unchanged (14h is the program's Π)
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cp437ToUtf8(c.cp437), c.utf8) << c.utf8;
    EXPECT_EQ(utf8ToCp437(c.utf8), c.cp437) << c.utf8;
  }
}

// Beta shares E1h with the German sharp s, and Greek mu shares E6h with the micro sign. A byte can
// decode to just one character, so these are checked in the direction to bytes alone.
TEST(Cp437, GreekLettersTheSameBytesStoodFor) {
  EXPECT_EQ(utf8ToCp437("β μ"), "\xE1 \xE6");
}

TEST(Cp437, WhatCodePage437LacksIsReplacedOrRefused) {
  struct Case {
    std::string utf8;
    // A well-formed character costs one question mark however long it is, a malformed sequence one
    // for each byte: "日本" is six bytes and gives two, the cut-off E2 82 gives two as well.
    std::string lenient;
  };
  const Case cases[] = {
      {"5 €", "5 ?"},          // a character without a byte
      {"日本.iso", "??.iso"},  // three-byte sequences
      {"a\xFF"
       "b",
       "a?b"},                  // not UTF-8 at all
      {"\xC0\xAF", "??"},       // overlong encoding of "/"
      {"\xED\xA0\x80", "???"},  // a surrogate
      {"x\xE2\x82", "x??"},     // cut-off sequence
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8ToCp437(c.utf8), c.lenient) << c.utf8;
    EXPECT_EQ(utf8ToCp437Exact(c.utf8), std::nullopt) << c.utf8;
  }
}

}  // namespace
// Each rejected byte becomes EF BF BD, the UTF-8 form of U+FFFD. E9h would open a three-byte
// sequence, but the "." after it does not continue one, so E9h alone is replaced and the dot
// survives.
TEST(Utf8, BytesOutsideUtf8AreShownAsTheReplacementCharacter) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"STEARIC.ISO", "STEARIC.ISO"},
      {"caf\xC3\xA9 \xF0\x9F\x98\x80.ISO", "caf\xC3\xA9 \xF0\x9F\x98\x80.ISO"},  // é and an emoji
      {"caf\xE9.ISO", "caf\xEF\xBF\xBD.ISO"},                                    // Latin-1 é
      {"\xC3", "\xEF\xBF\xBD"},                                                  // cut short
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(withValidUtf8(c.text), c.shown) << c.text;
}

}  // namespace platform
