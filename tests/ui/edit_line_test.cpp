/*
 * Runs the line editor against scripted keys, clicks and a closing window, and checks the text it
 * leaves in the shared toolkit state. editLine returns true when the edit is confirmed and then
 * stores the text in editResult; on a cancel it returns false and leaves editResult alone. Every
 * test calls start first, since that installs the script and prepares the caret's brush, the box
 * on the screen and a marker text in editResult.
 */
#include "ui/edit_line.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/script_machine.h"
#include "ui/drawing.h"
#include "ui/input.h"
#include "ui/toolkit_state.h"

namespace ui {
namespace {

using test_support::installScript;
using test_support::screen;

constexpr int kX = 100, kY = 200, kWidthChars = 10;
// Characters are 8 pixels wide, so the box ends at 100 + 80 = 180.
constexpr int kRight = kX + 8 * kWidthChars;

// One script line per key, far enough apart that every key gets its own poll (a poll
// empties the keyboard buffer).
std::string keys(std::initializer_list<std::string_view> names) {
  // Turns {"End", "x"} into "key End", "wait 100", "key x", "wait 100", each on its own line.
  std::string script;
  for (const auto name : names) script += "key " + std::string(name) + "\nwait 100\n";
  return script;
}

std::string typed(std::string_view text) {
  std::string script;
  for (const char c : text) script += "key " + std::string(1, c) + "\nwait 100\n";
  return script;
}

class EditLine : public ::testing::Test {
 protected:
  ui::ToolkitState toolkit_;  // the input state, fresh for each test
  platform::ScriptBackend& start(const std::string& script) {
    // The editor takes its first key after its 100 ms start delay.
    auto& backend = installScript("wait 300\n" + script);
    // The XOR brush has to exist before the editor runs; it is cut from the screen before the
    // background covers that corner.
    screen().putPixel(0, 0, 9);
    xorBrush() = screen().getImage(0, 0, 1, 1);
    screen().setFillStyle(platform::FillPattern::kSolid, 3);
    screen().bar(0, 0, 639, 479);
    // The box as a field draws it: white, with the text already in it.
    screen().setFillStyle(platform::FillPattern::kSolid, 15);
    screen().bar(kX - 2, kY - 2, kRight, kY + 10);
    // A marker that no test types, so an editResult left alone can be told from one set to an
    // empty text.
    toolkit().editResult = "before";
    return backend;
  }

  // Counts text pixels in a band a little higher than the box, so that characters drawn above or
  // below it are counted too.
  int blackPixels(int x1, int x2) {
    int n = 0;
    for (int y = kY - 4; y <= kY + 14; ++y) {
      for (int x = x1; x <= x2; ++x) n += screen().getPixel(x, y) == 0;
    }
    return n;
  }

  // Takes every tone as a refused key, so a beep of another pitch or one shorter than 20 ms fails
  // the test as well.
  static int refusals(const platform::ScriptBackend& backend) {
    int n = 0;
    for (const auto& [hz, ms] : backend.tones()) {
      EXPECT_EQ(hz, 200);
      EXPECT_GE(ms, 20);
      ++n;
    }
    return n;
  }
};

TEST_F(EditLine, EnterOnAnEmptyTextConfirmsIt) {
  start(keys({"Enter"}));
  EXPECT_TRUE(editLine(kX, kY, kWidthChars, ""));
  EXPECT_EQ(toolkit().editResult, "");
  // The last key reads 27 after Enter too, the same as after Esc, so only the return value tells
  // confirming from cancelling.
  EXPECT_EQ(toolkit().lastKey, 27);
}

TEST_F(EditLine, TypedTextIsConfirmedAndDrawnInTheBox) {
  start(typed("12.5") + keys({"Enter"}));
  EXPECT_TRUE(editLine(kX, kY, kWidthChars, ""));
  EXPECT_EQ(toolkit().editResult, "12.5");
  EXPECT_GT(blackPixels(kX, kRight - 2), 0);
  EXPECT_EQ(blackPixels(kRight - 1, kRight + 20), 0) << "nothing is drawn past the box";
}

TEST_F(EditLine, EscCancelsAndLeavesEditResultAlone) {
  start(typed("abc") + keys({"Esc"}));
  EXPECT_FALSE(editLine(kX, kY, kWidthChars, "old"));
  EXPECT_EQ(toolkit().editResult, "before");
  EXPECT_EQ(toolkit().lastKey, 27);
}

TEST_F(EditLine, ArrowsAndDeletionEditInsideTheText) {
  // From "abcd": End and Left put the caret before d, Backspace takes c, Home and Del take a,
  // leaving "bd"; Right steps over b, and x goes in between.
  start(keys({"End", "Left", "Backspace", "Home", "Del", "Right", "x", "Enter"}));
  EXPECT_TRUE(editLine(kX, kY, kWidthChars, "abcd"));
  EXPECT_EQ(toolkit().editResult, "bxd");
}

TEST_F(EditLine, CtrlArrowsMoveTheCaretByTheBoxWidth) {
  start(keys({"Ctrl+Right", "X", "Ctrl+Left", "Y", "Ctrl+Right", "Ctrl+Right", "Z", "Enter"}));
  EXPECT_TRUE(editLine(kX, kY, kWidthChars, "abcdefghijklmno"));
  // Right by 10 to index 10, back by 10 from 11 to 1, then once more right to 12: the
  // second Ctrl+Right finds no full box width left.
  EXPECT_EQ(toolkit().editResult, "aYbcdefghijXZklmno");
}

TEST_F(EditLine, BarAndTildeAreNotTyped) {
  // The closing brace has code 125, between the bar's 124 and the tilde's 126, so the two are
  // refused singly and not as a range.
  start(typed("a|~}") + keys({"Enter"}));
  EXPECT_TRUE(editLine(kX, kY, kWidthChars, ""));
  EXPECT_EQ(toolkit().editResult, "a}");
}

TEST_F(EditLine, AClickAnywhereConfirms) {
  // The click lies far outside the box and still confirms. The 7 lands before the 5 because the
  // caret starts at the front.
  start(typed("7") + "move 600 20\nclick left\nwait 100\n");
  EXPECT_TRUE(editLine(kX, kY, kWidthChars, "5"));
  EXPECT_EQ(toolkit().editResult, "75");
}

TEST_F(EditLine, AClickAfterAnArrowKeyStillConfirms) {
  start(keys({"Right"}) + "click left\nwait 100\n");
  EXPECT_TRUE(editLine(kX, kY, kWidthChars, "5"));
  EXPECT_EQ(toolkit().editResult, "5");
}

TEST_F(EditLine, RefusedKeysBeep) {
  // Four of the keys have nothing to do: Backspace and Left at the front, Right and Del at the
  // end. End moves the caret and Enter confirms, so neither beeps.
  auto& backend = start(keys({"Backspace", "Left", "End", "Right", "Del", "Enter"}));
  EXPECT_TRUE(editLine(kX, kY, kWidthChars, "ab"));
  EXPECT_EQ(refusals(backend), 4);
  EXPECT_EQ(toolkit().editResult, "ab");
}

TEST_F(EditLine, AFullTextRefusesMoreCharacters) {
  // 254 characters leave room for one: y makes 255, and z is refused with a beep.
  auto& backend = start(typed("yz") + keys({"Enter"}));
  EXPECT_TRUE(editLine(kX, kY, kWidthChars, std::string(254, 'x')));
  EXPECT_EQ(refusals(backend), 1);
  EXPECT_EQ(toolkit().editResult, "y" + std::string(254, 'x'));
}

TEST_F(EditLine, TypingPastTheRightEndShowsTheEndOfTheText) {
  // Sixteen characters do not fit in a box of ten, so the view has to scroll, while the result
  // keeps the whole text.
  start(typed("0123456789abcdef") + keys({"Enter"}));
  EXPECT_TRUE(editLine(kX, kY, kWidthChars, ""));
  EXPECT_EQ(toolkit().editResult, "0123456789abcdef");
  EXPECT_GT(blackPixels(kRight - 10, kRight - 2), 0) << "the last characters end at the edge";
  EXPECT_EQ(blackPixels(kRight - 1, kRight + 20), 0);
}

TEST_F(EditLine, TheCaretIsGoneAfterAKey) {
  start(keys({"Esc"}));
  EXPECT_FALSE(editLine(kX, kY, kWidthChars, ""));
  // The text is empty, so a pixel in these two columns that is not white could only be left over
  // from the caret.
  for (int y = kY - 1; y <= kY + 9; ++y) {
    EXPECT_EQ(screen().getPixel(kX - 1, y), 15) << y;
    EXPECT_EQ(screen().getPixel(kX, y), 15) << y;
  }
}

TEST_F(EditLine, KeysTypedAheadAreTakenInOrder) {
  // Keys that reach the buffer together, as keys typed 40 ms apart do while the editor
  // waits for its clock tick.
  start("wait 5000\n");
  // The keys go straight into the machine's buffer before the editor starts, so the editor must
  // not empty the buffer on entry. Each pair is a character and a scan code; 13 with 1Ch is Enter.
  for (const std::uint8_t c : {'n', 'e', 'w', '1'}) platform::machine().keyboard.push({c, 0});
  platform::machine().keyboard.push({13, 0x1C});
  EXPECT_TRUE(editLine(kX, kY, kWidthChars, "old"));
  EXPECT_EQ(toolkit().editResult, "new1old")
      << "typed in order at the caret, which starts at the front";
  EXPECT_FALSE(keyPressed()) << "the buffer is emptied when the editor ends";
}

TEST_F(EditLine, ScriptKeyLinesQueueLikeTypedText) {
  // There are no waits between the keys, yet none may be lost: five Dels at the front take "abcde"
  // and leave "fg".
  start("key Home\nkey Del\nkey Del\nkey Del\nkey Del\nkey Del\nkey Enter\n");
  EXPECT_TRUE(editLine(kX, kY, kWidthChars, "abcdefg"));
  EXPECT_EQ(toolkit().editResult, "fg");
}

TEST_F(EditLine, AClosedWindowEndsTheEditAsEscDoes) {
  // The window closes after two typed characters, and without a key to end the edit the editor has
  // to notice this by itself.
  start("type ab\nclose\nwait 5000\n");
  EXPECT_FALSE(editLine(kX, kY, kWidthChars, "old"));
  EXPECT_EQ(toolkit().editResult, "before");
  // The request stays set after the editor has returned, so callers further up can still see it
  // and end too.
  EXPECT_TRUE(closeRequested());
}

}  // namespace
}  // namespace ui
