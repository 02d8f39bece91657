// The parameter editor run in process on scripted input: a field edited in place and kept
// with "Ok", the same edit undone by "Cancel" and by Esc, and the toggle's barrier dialog.
#include "parameters/parameter_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "app/graph_interaction.h"
#include "documents/curve_panels.h"
#include "graph/window_redraw.h"
#include "parameters/barrier_move_mode.h"
#include "tests/parameters/parameter_form_fixture.h"
#include "ui/toolkit_state.h"

namespace parameters {
namespace {

// The value boxes of the ISO form's "Compress MonoLayer" group (415, 35): its fields start 23
// rows below the group and follow 23 rows apart; the box runs from x 559 to 627.
int fieldRow(int index) {
  return 58 + 23 * index + 7;
}
constexpr int kBoxX = 590;
constexpr int kDay = 5;
constexpr int kYear = 7;
// "Ok" and "Cancel" stand under the "Comentary" group, from x 445 at y 317.
constexpr int kBarY = 327;
constexpr int kOkX = 455;

// Points at a value box until the field scan has reached it, clicks, deletes the old text of
// that many characters and types the new one.
std::string editField(int row, int oldChars, const std::string& typed) {
  std::string script = "move " + std::to_string(kBoxX) + " " + std::to_string(row) +
                       "\nwait 500\nclick left\nwait 150\n";
  for (int i = 0; i < oldChars; ++i) script += "key Del\nwait 100\n";
  return script + "type " + typed + "\nwait 100\nkey Enter\nwait 100\n";
}

std::string clickAt(int x, int y) {
  return "move " + std::to_string(x) + " " + std::to_string(y) +
         "\nwait 50\nclick left\nwait 100\n";
}

class ParameterEditor : public parameters_test::ParameterFormTest {
 protected:
  void SetUp() override {
    ParameterFormTest::SetUp();
    curve_ = &open("C:\\DATA\\RUN.ISO");
    documents::buildCurvePanels(*curve_);
    build(*curve_);
  }

  void run(const std::string& script) {
    test_support::installScript("move 300 440\nwait 20\n" + script);
    graph::redrawCurrentWindow();
    runParameterEditor(*graph::currentWindow(), *curve_, *form);
  }

  static int at(int x, int y) { return test_support::screen().page(0)[y * 640 + x]; }

  curve::Curve* curve_ = nullptr;
};

TEST_F(ParameterEditor, AConfirmedEditIsCommittedAtOnceAndKeptByOk) {
  run(editField(fieldRow(kDay), 1, "5") + editField(fieldRow(kYear), 4, "2024.6") +
      clickAt(kOkX, kBarY));
  EXPECT_EQ(text("day"), " 5");
  EXPECT_EQ(text("year"), "2025");
  EXPECT_EQ(curve_->header.day, 5);
  // "Ok" commits once more, reading no field the user left alone: the year is kept as typed.
  EXPECT_FLOAT_EQ(curve_->header.year, 2024.6f);
  EXPECT_EQ(curve_->header.dateCode, 2024 * 65536 + 5);
  EXPECT_NE(at(300, 20), platform::kBlue) << "the form's title bar is off the screen";
}

TEST_F(ParameterEditor, CancelAndEscPutTheTextsAndValuesBack) {
  // A molar mass the form shows rounded: putting it back must not round it.
  curve_->header.molarMass = 284.4812f;
  curve_->texts[0] = "Stearic acid";
  build(*curve_);
  const curve::ExperimentHeader before = curve_->header;
  for (const std::string& leave :
       {clickAt(kOkX + 50, kBarY), std::string("move 300 440\nwait 50\nkey Esc\nwait 50\n")}) {
    SCOPED_TRACE(leave);
    // "name" is the first field of the first group, its box from x 82 to 194 at y 58.
    run(editField(fieldRow(kDay), 1, "5") + "move 120 65\nwait 500\nclick left\nwait 150\n" +
        "type x\nwait 100\nkey Enter\nwait 100\n" + leave);
    EXPECT_EQ(text("day"), "0");
    EXPECT_EQ(text("name"), "Stearic acid");
    EXPECT_EQ(curve_->header, before);
    EXPECT_EQ(curve_->texts[0], "Stearic acid");
  }
}

TEST_F(ParameterEditor, EscInAFieldCancelsThatFieldOnlyAndTheFormGoesOn) {
  const std::string escInMonth =
      "move 590 203\nwait 500\nclick left\nwait 150\ntype 7\nwait 100\n"
      "key Esc\nwait 100\n";
  const std::string month = text("month");
  run(editField(fieldRow(kDay), 1, "5") + escInMonth + clickAt(kOkX, kBarY));
  EXPECT_EQ(curve_->header.day, 5) << "the form stayed open and \"Ok\" kept the day";
  EXPECT_EQ(curve_->header.month, 0);
  EXPECT_EQ(text("month"), month);
}

TEST_F(ParameterEditor, EscLeavingTheBarrierDialogLeavesTheToggleOffAndTheFormOpen) {
  run(editField(fieldRow(kDay), 1, "5") +
      "move 548 65\nwait 30\npress left\nwait 40\nrelease left\nwait 200\n"
      "move 300 440\nwait 50\nkey Esc\nwait 200\n" +
      clickAt(kOkX, kBarY));
  EXPECT_FALSE(form->modeToggle.on);
  EXPECT_FALSE(barrierSettings().barrierMoveMode);
  EXPECT_EQ(curve_->header.day, 5);
}

TEST_F(ParameterEditor, TheFormStandsOnTheScreenWhileTheEditorRuns) {
  // The title bar runs from (10, 12) to (569, 30) in blue; the commentary box is white.
  run("wait 50\npixel 12 20 1\npixel 450 20 1\npixel 300 300 15\nkey Esc\n");
  EXPECT_EQ(ui::toolkit().lastKey, 27);
}

TEST_F(ParameterEditor, TheToggleAsksForTheBarrierModeAndOkSetsIt) {
  // The toggle at (544, 61); the dialog's "Ok" at (319, 183).
  run("move 548 65\nwait 30\npress left\nwait 40\nrelease left\nwait 200\n" + clickAt(329, 193) +
      "move 300 440\nwait 100\n" + clickAt(kOkX, kBarY));
  EXPECT_TRUE(barrierSettings().barrierMoveMode);
  EXPECT_TRUE(form->modeToggle.on);
  EXPECT_EQ(barrierSettings().barrierMoveTime, 0) << "Ok without touching the boxes";
}

TEST_F(ParameterEditor, TheToggleShowsSunkenWhileOnAndASecondClickSwitchesTheModeOff) {
  // The toggle's panel runs from (544, 61): its top left corner is white while raised and
  // dark grey while sunken.
  const std::string toggle = "move 548 65\nwait 30\npress left\nwait 40\nrelease left\nwait 200\n";
  run(toggle + clickAt(329, 193) + "move 300 440\nwait 100\npixel 544 61 8\n" + toggle +
      "move 300 440\nwait 100\npixel 544 61 15\n" + clickAt(kOkX, kBarY));
  EXPECT_FALSE(form->modeToggle.on);
  EXPECT_FALSE(barrierSettings().barrierMoveMode);
}

TEST_F(ParameterEditor, OnePressSwitchesTheToggleOnceHoweverLongItIsHeld) {
  // Switched off by a press held for 200 ms, the toggle stays off: no second switch opens the
  // dialog again while the button is still down.
  run("move 548 65\nwait 30\npress left\nwait 40\nrelease left\nwait 200\n" + clickAt(329, 193) +
      "move 300 440\nwait 300\nmove 548 65\nwait 30\npress left\nwait 200\nrelease left\n"
      "wait 100\nmove 300 440\nwait 100\npixel 544 61 15\n" +
      clickAt(kOkX, kBarY));
  EXPECT_FALSE(form->modeToggle.on);
  EXPECT_FALSE(barrierSettings().barrierMoveMode);
}

TEST_F(ParameterEditor, TheArrowKeysMoveAlongTheBarAndEnterRunsTheItemReached) {
  const curve::ExperimentHeader before = curve_->header;
  run(editField(fieldRow(kDay), 1, "5") + "move 300 440\nwait 50\nkey Right\nwait 50\nkey Enter\n");
  EXPECT_EQ(curve_->header, before) << "Right reached \"Cancel\"";
  run(editField(fieldRow(kDay), 1, "5") +
      "move 300 440\nwait 50\nkey Right\nwait 50\nkey Left\nwait 50\nkey Enter\n");
  EXPECT_EQ(curve_->header.day, 5) << "Left went back to \"Ok\"";
}

}  // namespace
}  // namespace parameters
