/*
 * Feeds keys to the state of a one-line editor without a screen and checks the answers. A key
 * returns a reaction: what to redraw, whether it was refused, and whether editing goes on, is
 * confirmed or is cancelled. The state keeps the text, the caret as a character index and the
 * caret as a pixel position, and these move together while long text scrolls in the box. A made-up
 * measure function fixes the character widths, so the expected pixels can be worked out by hand.
 */
#include "ui/edit_line_state.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>
#include "tests/support/print_case.h"

namespace ui {

// Stands in ui and not in the unnamed namespace, because GoogleTest finds it by argument-dependent
// lookup, which searches the namespace of the printed type.
std::ostream& operator<<(std::ostream& out, const EditLineState::Redraw& redraw) {
  return out << "{\"" << redraw.text << "\" at " << redraw.start
             << (redraw.rightAligned ? " right-aligned}" : "}");
}

namespace {

using Outcome = EditLineState::Outcome;
using Redraw = EditLineState::Redraw;

// Scan codes, valid only with the extended flag: 71 with the flag is Home, without it the letter
// G.
constexpr std::uint8_t kRight = 77, kLeft = 75, kDel = 83, kHome = 71, kEnd = 79;
constexpr std::uint8_t kCtrlRight = 116, kCtrlLeft = 115;

// Every character is 6 pixels wide except "W", which is 9.
int measure(std::string_view text) {
  int width = 0;
  // The wider "W" exposes code that would multiply a character count by 6: "aW" is 15 pixels, not
  // 12.
  for (const char c : text) width += c == 'W' ? 9 : 6;
  return width;
}

// A box at x 100, 5 units (40 pixels) wide: its right edge is at 140.
EditLineState editor(std::string text, int widthChars = 5) {
  return EditLineState(100, widthChars, std::move(text), measure);
}

// Returns the reaction to the last character and drops the earlier ones.
EditLineState::Reaction typeText(EditLineState& state, std::string_view text) {
  EditLineState::Reaction last;
  for (const char c : text) last = state.key(static_cast<std::uint8_t>(c), false);
  return last;
}

// With times 0 no key is sent and a default reaction comes back, which the refusal cases without
// caret moves rely on.
EditLineState::Reaction press(EditLineState& state, std::uint8_t scan, int times = 1) {
  EditLineState::Reaction last;
  for (int i = 0; i < times; ++i) last = state.key(scan, true);
  return last;
}

TEST(EditLineState, TypingInsertsAtTheCaretAndRedrawsTheRest) {
  auto state = editor("");
  auto reaction = typeText(state, "ac");
  // The "a" fills 100 to 106, so just the "c" is drawn, from 106, and the caret ends at 112.
  EXPECT_EQ(reaction.redraw, (Redraw{"c", 106, false}));
  EXPECT_EQ(state.caretX(), 112);
  press(state, kLeft);
  reaction = typeText(state, "b");
  EXPECT_EQ(state.text(), "abc");
  EXPECT_EQ(state.caretIndex(), 2);
  EXPECT_EQ(state.caretX(), 112);
  // Inserting "b" shifts what follows it, so the redraw starts at the insertion point and the "a"
  // is left alone.
  EXPECT_EQ(reaction.redraw, (Redraw{"bc", 106, false}));
  EXPECT_FALSE(reaction.refused);
}

TEST(EditLineState, TypingPastTheRightEndKeepsTheCaretThereAndShowsTheEnd) {
  auto state = editor("");
  // Six characters take 36 pixels and fit in 40. The seventh makes 42, so from there on the text
  // is drawn against the right edge and the caret stays at 140.
  EXPECT_FALSE(typeText(state, "abcdef").redraw->rightAligned);
  EXPECT_EQ(state.caretX(), 136);
  auto reaction = typeText(state, "g");
  EXPECT_EQ(reaction.redraw, (Redraw{"abcdefg", 0, true}));
  EXPECT_EQ(state.caretX(), 140);
  reaction = typeText(state, "h");
  EXPECT_EQ(reaction.redraw, (Redraw{"abcdefgh", 0, true}));
  EXPECT_EQ(state.caretX(), 140);
}

TEST(EditLineState, TextStopsAt255Characters) {
  // One character short of the limit: "y" still fits and goes to the front, where the caret
  // starts, and "z" is refused without a redraw.
  auto state = editor(std::string(254, 'x'));
  EXPECT_FALSE(typeText(state, "y").refused);
  const auto reaction = typeText(state, "z");
  EXPECT_TRUE(reaction.refused);
  EXPECT_FALSE(reaction.redraw);
  EXPECT_EQ(state.text().size(), 255u);
  EXPECT_EQ(state.text().front(), 'y');
  // The constructor applies the same limit to a text that starts out too long.
  EXPECT_EQ(editor(std::string(300, 'x')).text().size(), 255u);
}

TEST(EditLineState, VerticalBarTildeAndControlCodesAreIgnored) {
  auto state = editor("");
  for (const std::uint8_t code : {124, 126, 127, 200, 9, 0x14}) {
    const auto reaction = state.key(code, false);
    // Ignored differs from refused: these codes change nothing and raise no refusal either.
    EXPECT_FALSE(reaction.refused || reaction.redraw) << int(code);
  }
  // Codes 123 and 125 lie on either side of the bar, so the exclusion is by single code and not by
  // range.
  typeText(state, "{}");
  EXPECT_EQ(state.text(), "{}");
}

TEST(EditLineState, EnterConfirmsAndEscCancels) {
  auto state = editor("12");
  EXPECT_EQ(state.key(13, false).outcome, Outcome::kConfirmed);
  // The same object goes on taking keys after a confirm or a cancel, and neither changes the text.
  EXPECT_EQ(state.key(27, false).outcome, Outcome::kCancelled);
  EXPECT_EQ(state.key(13, true).outcome, Outcome::kEditing) << "scan code 13 is no Enter";
  EXPECT_EQ(state.key(71 /* "G" */, false).outcome, Outcome::kEditing);
  EXPECT_EQ(state.text(), "G12") << "the caret starts at the left end";
}

struct RefusalCase {
  // Also the suffix of the test name, for which GoogleTest wants letters, digits or underscores
  // and no duplicates.
  const char* name;
  std::string text;
  int caretMoves;  // Right presses before the key
  std::uint8_t code;
  bool extended;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  test_support::printCase(c.name, os);
}

TEST_P(Refusals, BeepAndChangeNothing) {
  const RefusalCase& c = GetParam();
  auto state = editor(c.text);
  press(state, kRight, c.caretMoves);
  const int index = state.caretIndex();
  const auto reaction = state.key(c.code, c.extended);
  EXPECT_TRUE(reaction.refused);
  EXPECT_EQ(state.text(), c.text);
  EXPECT_EQ(state.caretIndex(), index);
}

INSTANTIATE_TEST_SUITE_P(Keys, Refusals,
                         ::testing::Values(RefusalCase{"BackspaceAtTheStart", "ab", 0, 8, false},
                                           RefusalCase{"DelAtTheEnd", "ab", 2, kDel, true},
                                           RefusalCase{"RightPastTheEnd", "ab", 2, kRight, true},
                                           RefusalCase{"LeftBeforeTheStart", "ab", 0, kLeft, true},
                                           RefusalCase{"DelInAnEmptyText", "", 0, kDel, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditLineState, BackspaceAndDelRemoveAroundTheCaret) {
  auto state = editor("abcd");
  press(state, kRight, 2);
  // The caret stands after "b". Backspace removes that letter and steps back to index 1, whereas
  // Del below removes the letter after the caret and leaves the index as it is.
  auto reaction = state.key(8, false);
  EXPECT_EQ(state.text(), "acd");
  EXPECT_EQ(state.caretIndex(), 1);
  EXPECT_EQ(reaction.redraw, (Redraw{"cd", 106, false}));
  reaction = press(state, kDel);
  EXPECT_EQ(state.text(), "ad");
  EXPECT_EQ(state.caretIndex(), 1);
  EXPECT_EQ(reaction.redraw, (Redraw{"d", 106, false}));
}

TEST(EditLineState, HomeAndEndJumpToTheEnds) {
  auto shortText = editor("aWb");
  // The text is 6 + 9 + 6 = 21 pixels wide and fits, so End moves the caret to 121 without a
  // redraw. Home redraws even so.
  EXPECT_FALSE(press(shortText, kEnd).redraw);
  EXPECT_EQ(shortText.caretIndex(), 3);
  EXPECT_EQ(shortText.caretX(), 121);
  EXPECT_EQ(press(shortText, kHome).redraw, (Redraw{"aWb", 0, false}));
  EXPECT_EQ(shortText.caretIndex(), 0);
  EXPECT_EQ(shortText.caretX(), 100);

  auto longText = editor("abcdefghij");
  // Ten characters take 60 pixels, so End has to scroll and draws the text against the right edge.
  EXPECT_EQ(press(longText, kEnd).redraw, (Redraw{"abcdefghij", 0, true}));
  EXPECT_EQ(longText.caretIndex(), 10);
  EXPECT_EQ(longText.caretX(), 140);
}

TEST(EditLineState, RightScrollsALongTextAtTheRightEdge) {
  auto state = editor("abcdefghij");
  EXPECT_FALSE(press(state, kRight, 6).redraw);
  EXPECT_EQ(state.caretX(), 136);
  // The seventh step would put the caret at 142. Instead the text up to the caret is drawn against
  // the right edge, so "hij" is not part of it.
  EXPECT_EQ(press(state, kRight).redraw, (Redraw{"abcdefg", 0, true}));
  EXPECT_EQ(state.caretX(), 140);
  EXPECT_EQ(state.caretIndex(), 7);
}

TEST(EditLineState, RightNeverTakesTheCaretOutOfTheBox) {
  // 42 pixels of text in a 40-pixel box.
  auto state = editor("abcdefg");
  const auto reaction = press(state, kRight, 7);
  EXPECT_EQ(reaction.redraw, (Redraw{"abcdefg", 0, true}));
  // The caret is held at the edge, 140, although the text before it measures 42 pixels.
  EXPECT_EQ(state.caretX(), 140);
}

TEST(EditLineState, RightStopsAtTheEndOfAShortText) {
  auto state = editor("aW");
  press(state, kRight, 2);
  EXPECT_EQ(state.caretX(), 115);
}

TEST(EditLineState, LeftScrollsBackAtTheLeftEdge) {
  auto state = editor("abcdefghij");
  press(state, kEnd);
  // From 140, six steps of 6 pixels lead to 104. One more would pass the left edge at 100, so the
  // text is redrawn there from the character now under the caret.
  EXPECT_FALSE(press(state, kLeft, 6).redraw);
  EXPECT_EQ(state.caretX(), 104);
  EXPECT_EQ(press(state, kLeft).redraw, (Redraw{"defghij", 0, false}));
  EXPECT_EQ(state.caretIndex(), 3);
  EXPECT_EQ(state.caretX(), 100);
}

TEST(EditLineState, CtrlRightAndCtrlLeftPageByTheBoxWidth) {
  auto state = editor("abcdefghijkl");
  // Puts the caret at index 1, x 106, so that paging has one character to its left to keep.
  press(state, kRight);
  const int caretX = state.caretX();
  // Pages show the box's worth of characters from the one left of the caret.
  EXPECT_EQ(press(state, kCtrlRight).redraw, (Redraw{"fghij", 0, false}));
  EXPECT_EQ(state.caretIndex(), 6);
  EXPECT_EQ(press(state, kCtrlRight).redraw, (Redraw{"kl", 0, false}));
  EXPECT_EQ(state.caretIndex(), 11);
  // Another page would lead to index 16 in a text of 12 characters, so nothing moves.
  EXPECT_FALSE(press(state, kCtrlRight).redraw) << "no full page is left";
  EXPECT_EQ(state.caretIndex(), 11);
  EXPECT_EQ(state.caretX(), caretX);

  EXPECT_EQ(press(state, kCtrlLeft).redraw, (Redraw{"fghij", 0, false}));
  EXPECT_EQ(state.caretIndex(), 6);
  EXPECT_EQ(state.caretX(), caretX);
  EXPECT_EQ(press(state, kCtrlLeft).redraw, (Redraw{"abcde", 0, false}));
  EXPECT_EQ(state.caretIndex(), 1);
  EXPECT_EQ(state.caretX(), caretX);
  // Less than a page is left on this side, so the index stops at 0 and the caret goes to the left
  // edge.
  EXPECT_EQ(press(state, kCtrlLeft).redraw, (Redraw{"abcde", 0, false}));
  EXPECT_EQ(state.caretIndex(), 0);
  EXPECT_EQ(state.caretX(), 100);
}

TEST(EditLineState, OtherExtendedKeysAreIgnored) {
  auto state = editor("ab");
  // Taken as characters, 72, 80 and 59 would insert "H", "P" and ";", so the unchanged text also
  // shows that the extended flag is respected.
  for (const std::uint8_t scan : {72, 80, 59, 24}) {
    const auto reaction = press(state, scan);
    EXPECT_FALSE(reaction.refused || reaction.redraw) << int(scan);
  }
  EXPECT_EQ(state.text(), "ab");
  EXPECT_EQ(state.caretIndex(), 0);
}

}  // namespace
}  // namespace ui
