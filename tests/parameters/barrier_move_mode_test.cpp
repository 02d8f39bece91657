// The "Barriers Move Mode" dialog run in process on scripted input: the spin fields' arrows
// and typed values, and what "Ok", "Cancel" and Esc leave in the settings.
#include "parameters/barrier_move_mode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/program.h"
#include "tests/support/script_machine.h"

namespace parameters {
namespace {

// The dialog spans (219, 100)–(419, 180). The Move Time box is at (314, 126), the Delay Time
// box at (314, 155); their arrows stand at x 376, the up arrow from y − 1, the down arrow from
// y + 9. "Ok" and "Cancel" start at (319, 183).
constexpr int kArrowX = 379;
constexpr int kMoveUpY = 128;
constexpr int kDelayDownY = 167;
constexpr int kMoveBoxX = 340;
constexpr int kMoveBoxY = 133;
const std::string kOk = "move 329 193\nwait 50\nclick left\nwait 100\n";
const std::string kCancel = "move 380 193\nwait 50\nclick left\nwait 100\n";

std::string holdOn(int x, int y, int ms) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + "\nwait 30\npress left\nwait " +
         std::to_string(ms) + "\nrelease left\nwait 200\n";
}

class BarrierDialog : public ::testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  void SetUp() override { program_.emplace(); }
  void TearDown() override { program_.reset(); }

  // Runs the dialog on the script over a screen with one mark at (300, 150).
  bool run(const std::string& script) {
    test_support::installScript("move 300 440\nwait 20\n" + script);
    test_support::screen().putPixel(300, 150, kMark);
    return askBarrierMoveMode();
  }
  static constexpr int kMark = 9;
  static BarrierSettings& settings() { return barrierSettings(); }
};

TEST_F(BarrierDialog, OkWithoutTouchingTheBoxesStoresTheValuesShown) {
  EXPECT_TRUE(run(kOk));
  EXPECT_TRUE(settings().barrierMoveMode);
  EXPECT_EQ(settings().barrierMoveTime, 0);
  EXPECT_EQ(settings().barrierDelayTime, 0);
}

TEST_F(BarrierDialog, ArrowsStopAtTheBounds) {
  settings().barrierMoveTime = 9998.5;
  settings().barrierDelayTime = 0.5;
  EXPECT_TRUE(run(holdOn(kArrowX, kMoveUpY, 20) + holdOn(kArrowX, kDelayDownY, 20) + kOk));
  EXPECT_DOUBLE_EQ(settings().barrierMoveTime, 9999);
  EXPECT_DOUBLE_EQ(settings().barrierDelayTime, 0.05);
}

// Each poll with the button down steps once and then pauses 50 ms: about 5 steps for a press
// of a quarter of a second, about 20 for a second.
TEST_F(BarrierDialog, AHeldArrowStepsTwentyTimesASecond) {
  const struct {
    int ms;
    double least;
    double most;
  } holds[] = {{250, 4, 6}, {1000, 18, 21}};
  for (const auto& hold : holds) {
    settings().barrierMoveTime = 10;
    EXPECT_TRUE(run(holdOn(kArrowX, kMoveUpY, hold.ms) + kOk));
    EXPECT_GE(settings().barrierMoveTime - 10, hold.least) << hold.ms;
    EXPECT_LE(settings().barrierMoveTime - 10, hold.most) << hold.ms;
  }
}

TEST_F(BarrierDialog, ATypedValueIsClampedOnlyWhenTheBoxIsShownAgain) {
  const std::string typeZero = "move " + std::to_string(kMoveBoxX) + " " +
                               std::to_string(kMoveBoxY) +
                               "\nwait 30\nclick left\nwait 150\nkey End\nwait 100\n" +
                               "key Backspace\nwait 100\nkey Backspace\nwait 100\n"
                               "key Backspace\nwait 100\nkey Backspace\nwait 100\n"
                               "key Backspace\nwait 100\nkey Backspace\nwait 100\n"
                               "key Backspace\nwait 100\ntype 0\nwait 100\nkey Enter\nwait 100\n";
  // Enter right after typing chooses "Ok" with the value as typed.
  settings().barrierMoveTime = 3;
  EXPECT_TRUE(run(typeZero + "key Enter\nwait 100\n"));
  EXPECT_EQ(settings().barrierMoveTime, 0);
  // Once the pointer has left the box it shows, and holds, the minimum.
  EXPECT_TRUE(run(typeZero + "move 300 170\nwait 50\npixel 330 130 15\n" + kOk));
  EXPECT_DOUBLE_EQ(settings().barrierMoveTime, 0.05);
}

TEST_F(BarrierDialog, CancelClearsTheModeAndEscChangesNothing) {
  settings().barrierMoveMode = true;
  settings().barrierMoveTime = 4;
  EXPECT_FALSE(run(holdOn(kArrowX, kMoveUpY, 20) + "move 300 440\nwait 50\nkey Esc\nwait 50\n"));
  EXPECT_TRUE(settings().barrierMoveMode);
  EXPECT_EQ(settings().barrierMoveTime, 4);
  EXPECT_FALSE(run(holdOn(kArrowX, kMoveUpY, 20) + kCancel));
  EXPECT_FALSE(settings().barrierMoveMode);
  EXPECT_EQ(settings().barrierMoveTime, 4);
}

TEST_F(BarrierDialog, TheArrowKeysMoveAlongTheBarAndEnterChoosesTheItemReached) {
  settings().barrierMoveMode = true;
  EXPECT_FALSE(run("key Right\nwait 50\nkey Enter\nwait 50\n")) << "Right reached \"Cancel\"";
  EXPECT_FALSE(settings().barrierMoveMode);
  EXPECT_TRUE(run("key Right\nwait 50\nkey Left\nwait 50\nkey Enter\nwait 50\n"));
  EXPECT_TRUE(settings().barrierMoveMode);
}

TEST_F(BarrierDialog, TheDialogPutsTheScreenBack) {
  run("pixel 300 150 7\n" + kOk);
  EXPECT_EQ(test_support::screen().page(0)[150 * 640 + 300], kMark);
}

}  // namespace
}  // namespace parameters
