/*
 * Tests the notice box and the question box: where they stand, how a question is answered, and
 * whether closing restores the screen. askMessageBox() draws the box and its buttons, runs a loop
 * on scripted input and returns true for the first button, leaving everything on the screen and in
 * the record until closeMessageBox() is called. Positions follow from the length of the text at
 * eight pixels a character, so the expected numbers hold for these texts only. Where no answer is
 * given, the end of the script breaks the loop with an exception.
 */
#include "ui/message_box.h"

#include <gtest/gtest.h>

#include "tests/support/script_machine.h"
#include "ui/info_box.h"
#include "ui/input.h"
#include "ui/toolkit_state.h"

namespace ui {
namespace {

using test_support::installScript;
using test_support::screen;

void fillPattern() {
  // Colours vary along and across the screen, so a background put back in the wrong place shows up
  // as a difference.
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) screen().putPixel(x, y, (x * 7 + y / 2) % 16);
  }
}

// Both corners belong to the area, and one pixel of another colour is enough to fail.
bool allOf(int colour, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (screen().getPixel(x, y) != colour) return false;
    }
  }
  return true;
}

TEST(InfoBoxTest, TwentyCharacterNoticeIsCentred) {
  ui::ToolkitState freshInput;  // the input state of this test
  installScript("wait 100000");
  fillPattern();
  const platform::Page before = screen().page(0);
  showInfoBox("12345678901234567890", toolkit().infoBox);
  // For 20 characters the width is 8 × 20 + 22 = 182 and x is 319 - (8 × 20 + 12) / 2 = 319 - 86 =
  // 233.
  EXPECT_EQ(toolkit().infoBox.x, 233);
  EXPECT_EQ(toolkit().infoBox.y, 230);
  EXPECT_EQ(toolkit().infoBox.width, 182);
  EXPECT_EQ(toolkit().infoBox.height, 38);
  EXPECT_EQ(screen().getPixel(233, 230), platform::kWhite);  // raised frame
  // The frame includes its far corner at 233 + 182 = 415 and 230 + 38 = 268. The pixels just
  // outside, at 232 and 416, must still show the pattern.
  EXPECT_EQ(screen().getPixel(415, 268), platform::kDarkGrey);
  EXPECT_EQ(screen().getPixel(400, 238), platform::kLightGrey);  // title strip
  EXPECT_EQ(screen().getPixel(236, 245), platform::kDarkGrey);   // sunken text area
  EXPECT_TRUE(allOf(platform::kWhite, 404, 247, 411, 264));
  EXPECT_EQ(screen().getPixel(232, 230), before[230 * 640 + 232]);
  EXPECT_EQ(screen().getPixel(416, 269), before[269 * 640 + 416]);
  EXPECT_TRUE(mouseState().pointerShown);

  closeInfoBox(toolkit().infoBox);
  EXPECT_TRUE(screen().page(0) == before);
  EXPECT_TRUE(mouseState().pointerShown);
}

TEST(InfoBoxTest, TextTooLongForTheLineLeavesItEmpty) {
  ui::ToolkitState freshInput;  // the input state of this test
  installScript("wait 100000");
  fillPattern();
  const platform::Page before = screen().page(0);
  // With 76 characters the box is 630 wide and starts at 319 - 310 = 9, so its right edge falls on
  // 639, the last column of the screen.
  const std::string text(76, 'W');
  showInfoBox(text, toolkit().infoBox);
  EXPECT_EQ(toolkit().infoBox.width, 8 * 76 + 22);
  EXPECT_EQ(toolkit().infoBox.x, 319 - (8 * 76 + 12) / 2);
  EXPECT_TRUE(allOf(platform::kWhite, toolkit().infoBox.x + 4, toolkit().infoBox.y + 16,
                    toolkit().infoBox.x + toolkit().infoBox.width - 4,
                    toolkit().infoBox.y + toolkit().infoBox.height - 4));
  // Even though no text was drawn, the box covered the screen and has to give it back.
  closeInfoBox(toolkit().infoBox);
  EXPECT_TRUE(screen().page(0) == before);
}

// "Do you wish to quit ?" is 21 characters: the box is 190 × 38 at (229, 230) and the
// buttons lie at y = 271, "Ok" from x = 279 (26 wide) and "Cancel" from x = 308 (58 wide).
constexpr const char* kQuestion = "Do you wish to quit ?";
// Both points lie inside their buttons: 290 is between 279 and 305, 330 between 308 and 366, and y
// = 280 is within the 18 lines from 271.
constexpr const char* kOnOk = "move 290 280\n";
constexpr const char* kOnCancel = "move 330 280\n";

// One way to answer: script holds the input lines, answer the result expected from
// askMessageBox().
struct AnswerCase {
  const char* name;
  MessageKind kind;
  std::string script;
  bool answer;
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << c.name;
}

class MessageBoxAnswerTest : public testing::TestWithParam<AnswerCase> {
 protected:
  ui::ToolkitState toolkit_;  // the input state, fresh for each test
};

TEST_P(MessageBoxAnswerTest, AnswersByTheChosenButton) {
  const AnswerCase& c = GetParam();
  // The wait at the end gives the loop time to act on the last input, as the script running out
  // would throw instead of answering.
  installScript("wait 30\n" + c.script + "wait 1000");
  MessageBoxRecord record;
  EXPECT_EQ(askMessageBox(kQuestion, c.kind, record), c.answer);
  // The loop leaves code 10 whichever way it was answered, so the Enter or Esc that ended it is
  // not seen again by a loop outside.
  EXPECT_EQ(toolkit().lastKey, 10);
  EXPECT_EQ(record.x, 229);
  EXPECT_EQ(record.height, 38);
  ASSERT_NE(record.bar, nullptr);
  // The chosen button stays pressed until the box is closed.
  if (c.kind == MessageKind::kOkCancel && c.script.find("Esc") == std::string::npos) {
    // Esc answers without choosing a button, so those cases have no pressed one to look at.
    const MenuItem& chosen = *record.bar->cursor;
    EXPECT_EQ(chosen.index, c.answer ? 0 : 1);
    EXPECT_EQ(screen().getPixel(chosen.x, chosen.y), platform::kDarkGrey);
  }
  closeMessageBox(record);
  EXPECT_EQ(record.bar, nullptr);
}

// With two buttons, Right twice comes back to "Ok", and Left once wraps to "Cancel". In the hover
// case the pointer has left the buttons before Enter comes, so the highlight it left behind
// decides. The right-button case needs its Esc to end the loop, and expects false because the
// click must not have answered true.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxAnswerTest,
    testing::Values(
        AnswerCase{"ClickOnOk", MessageKind::kOkCancel, std::string(kOnOk) + "click left\n", true},
        AnswerCase{"ClickOnCancel", MessageKind::kOkCancel, std::string(kOnCancel) + "click left\n",
                   false},
        AnswerCase{"Esc", MessageKind::kOkCancel, "key Esc\n", false},
        AnswerCase{"Enter", MessageKind::kOkCancel, "key Enter\n", true},
        AnswerCase{"RightThenEnter", MessageKind::kOkCancel, "key Right\nwait 20\nkey Enter\n",
                   false},
        AnswerCase{"RightWrapsAround", MessageKind::kOkCancel,
                   "key Right\nwait 20\nkey Right\nwait 20\nkey Enter\n", true},
        AnswerCase{"LeftWrapsAround", MessageKind::kOkCancel, "key Left\nwait 20\nkey Enter\n",
                   false},
        AnswerCase{"HoverThenEnterChoosesTheHoveredButton", MessageKind::kOkCancel,
                   std::string(kOnCancel) + "wait 500\nmove 300 400\nwait 20\nkey Enter\n", false},
        AnswerCase{
            "RightButtonDoesNotChoose", MessageKind::kOkCancel,
            std::string(kOnOk) + "click right\nwait 20\nmove 300 400\nwait 20\n" + "key Esc\n",
            false},
        AnswerCase{"OkOnlyClick", MessageKind::kOk, std::string(kOnOk) + "click left\n", true},
        AnswerCase{"OkOnlyEsc", MessageKind::kOk, "key Esc\n", false},
        AnswerCase{"IsotermClick", MessageKind::kIsotermDeposition, "move 290 280\nclick left\n",
                   true},
        AnswerCase{"DepositionClick", MessageKind::kIsotermDeposition, "move 360 280\nclick left\n",
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// Notes where the program puts the pointer.
class WarpRecorder : public platform::ScriptBackend {
 public:
  using ScriptBackend::ScriptBackend;
  // Notes the position and passes the call on, so the pointer still moves as it does with the
  // plain backend.
  void warpPointer(int x, int y) override {
    warpedTo = {x, y};
    ScriptBackend::warpPointer(x, y);
  }
  // Starts off the screen, so a box that never moves the pointer fails the comparison.
  std::pair<int, int> warpedTo{-1, -1};
};

TEST(MessageBoxTest, ButtonsAreDrawnBelowTheBoxWithTheFirstHighlighted) {
  ui::ToolkitState freshInput;  // the input state of this test
  installScript("");
  auto backend = std::make_unique<WarpRecorder>(platform::parseScript("wait 300", "test"),
                                                test_support::kTenOClock);
  // The reference is taken before the backend is moved into the machine. The object itself stays
  // where it is, so the reference remains usable while that machine is installed.
  WarpRecorder& recorder = *backend;
  platform::installMachine(std::move(backend)).graphics.initGraph();
  MessageBoxRecord record;
  // Nothing is chosen, so the loop only ends with the script.
  EXPECT_THROW(askMessageBox(kQuestion, MessageKind::kOkCancel, record), platform::ScriptEnded);
  // Just below the middle of the buttons, on none of them.
  EXPECT_EQ(recorder.warpedTo, std::make_pair(279 + 94 / 2, 271 + 12 + 9));
  // The exception leaves the record filled in, so the buttons can be examined as they stood when
  // the script ended.
  ASSERT_NE(record.bar, nullptr);
  const Menu& bar = *record.bar;
  EXPECT_EQ(bar.x, 279);
  EXPECT_EQ(bar.y, 271);
  EXPECT_EQ(bar.item(1).x, 308);
  // The probes lie two pixels inside each button's right edge, 26 - 2 = 24 and 58 - 2 = 56, and
  // three lines below its top at 271, clear of the captions.
  EXPECT_EQ(screen().getPixel(279 + 24, 274), platform::kBlue);
  EXPECT_EQ(screen().getPixel(308 + 56, 274), platform::kLightGrey);
}

TEST(MessageBoxTest, HoveringHighlightsWithoutChoosing) {
  ui::ToolkitState freshInput;  // the input state of this test
  installScript(std::string("wait 30\n") + kOnCancel + "wait 2000");
  MessageBoxRecord record;
  // The pointer rests on "Cancel" for two seconds of script time. Had resting counted as a choice,
  // the call would have returned instead of throwing.
  EXPECT_THROW(askMessageBox(kQuestion, MessageKind::kOkCancel, record), platform::ScriptEnded);
  EXPECT_EQ(screen().getPixel(308 + 56, 274), platform::kBlue);
  EXPECT_EQ(screen().getPixel(279 + 24, 274), platform::kLightGrey);
}

TEST(MessageBoxTest, AnEscLeftByAnEarlierLoopDoesNotAnswer) {
  ui::ToolkitState freshInput;  // the input state of this test
  installScript(std::string("wait 30\n") + kOnOk + "click left\nwait 1000");
  // The left-over code is set after the script is installed and just before the question. If the
  // loop read it as an answer, the result would be false before the click on "Ok" arrives.
  toolkit().lastKey = 27;
  MessageBoxRecord record;
  EXPECT_TRUE(askMessageBox(kQuestion, MessageKind::kOkCancel, record));
  closeMessageBox(record);
}

TEST(MessageBoxTest, ClosingPutsBackTheScreenUnderTheBoxAndTheButtons) {
  ui::ToolkitState freshInput;  // the input state of this test
  // Right and Enter choose "Cancel", so the box is closed with a button both highlighted and
  // pressed.
  installScript("wait 30\nkey Right\nwait 30\nkey Enter\nwait 1000");
  fillPattern();
  const platform::Page before = screen().page(0);
  MessageBoxRecord record;
  EXPECT_FALSE(askMessageBox(kQuestion, MessageKind::kOkCancel, record));
  // This pixel lies in the "Cancel" button, which is still on the screen after the answer; the
  // restoring is therefore done by closeMessageBox().
  EXPECT_FALSE(screen().getPixel(330, 275) == before[275 * 640 + 330]);
  closeMessageBox(record);
  EXPECT_TRUE(screen().page(0) == before);
  EXPECT_TRUE(mouseState().pointerShown);
}

}  // namespace
}  // namespace ui
