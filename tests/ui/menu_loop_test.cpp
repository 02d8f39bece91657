/*
 * Tests the building blocks of the menu loops: hit tests, the resting timer, scan passes over the
 * bar, the waiting key, and the press and release around a command. Scripted pointer moves and
 * clicks, or keys pushed into the buffer, lead to an activation that moves the bar's cursor and
 * selected links. The tests then check these links against the highlight on the screen. A loop
 * that activates nothing is ended by the exception thrown when the script runs out.
 */
#include "ui/menu_loop.h"

#include <gtest/gtest.h>

#include "tests/support/script_machine.h"
#include "ui/input.h"
#include "ui/toolkit_state.h"

namespace ui {
namespace {

using test_support::installScript;
using test_support::screen;

struct HitCase {
  int px, py;
  HitTest test;
  bool inside;
};

TEST(MenuLoopTest, PointerTestsAreStrictOnAllSidesAndTheWideOneReachesFurther) {
  installScript("wait 1000");
  // The strict test accepts x from 101 to 141 and y from 201 to 217, leaving out the edges. The
  // widened one reaches x = 147 and y = 219 on the right and below, but still leaves out the left
  // edge at x = 100.
  const Button item(100, 200, "Exit");  // 42 × 18
  const HitCase cases[] = {
      {101, 201, HitTest::kStrict, true},   {141, 217, HitTest::kStrict, true},
      {100, 210, HitTest::kStrict, false},  {142, 210, HitTest::kStrict, false},
      {120, 200, HitTest::kStrict, false},  {120, 218, HitTest::kStrict, false},
      {147, 219, HitTest::kWidened, true},  {148, 210, HitTest::kWidened, false},
      {120, 220, HitTest::kWidened, false}, {100, 210, HitTest::kWidened, false},
  };
  for (const HitCase& c : cases) {
    EXPECT_EQ(pointerInside(item, c.px, c.py, c.test), c.inside)
        << c.px << ", " << c.py << (c.test == HitTest::kWidened ? " widened" : " strict");
  }
}

TEST(MenuLoopTest, RestingCountsMoreThanThreeTicks) {
  // Exactly three ticks, 1003 - 1000, are not enough; the fourth is.
  EXPECT_FALSE(restExpired(1000, 1003));
  EXPECT_TRUE(restExpired(1000, 1004));
  EXPECT_FALSE(restExpired(1000, 5));  // the counter went back at midnight
}

// The main bar drawn at the bottom; the script moves the pointer over its items.
class MenuScanTest : public testing::Test {
 protected:
  ui::ToolkitState toolkit_;  // the input state, fresh for each test
  void start(const std::string& script) {
    // The script has to be installed before the bar is drawn, because this sets up the machine
    // whose screen the bar is drawn on.
    installScript(script);
    bar = initBar(MenuDefinition{"File", "Calibrate", "Exit"}, 2, 459);
    bar->draw();
  }

  // Runs scan passes until an item is activated; the script ending first throws.
  MenuItem* scanUntilActivated(const HoldTriggers& triggers) {
    // One call is one pass and may well find nothing, so the body is empty and the condition does
    // all the work.
    while (!scanItem(*bar, triggers)) {
    }
    return bar->cursor;
  }

  int fillAt(std::size_t i) {
    const Button& item = bar->item(i);
    return screen().getPixel(item.x + item.width - 2, item.y + 3);
  }

  std::unique_ptr<Menu> bar;
};

TEST_F(MenuScanTest, ClickOnAnItemActivatesIt) {
  // The point (60, 468) lies in "Calibrate", which spans x = 47 to 129 in a bar whose top is at y
  // = 459.
  start("wait 50\nmove 60 468\nwait 50\nclick left\nwait 1000");
  EXPECT_EQ(scanUntilActivated({}), &bar->item(1));
  EXPECT_EQ(bar->selected, &bar->item(1));
  // A click leaves the Enter code behind, so code that looks at lastKey treats it like the key.
  EXPECT_EQ(toolkit().lastKey, 13);
  EXPECT_EQ(fillAt(0), platform::kLightGrey);
  EXPECT_EQ(fillAt(1), platform::kBlue);
}

TEST_F(MenuScanTest, RestingActivatesOnlyWhereTheLoopAsksForIt) {
  const std::string script = "wait 50\nmove 60 468\nwait 400\nmove 300 300\nwait 300";
  start(script);
  // These triggers and the chained ones of the next test differ in the last two flags: here
  // resting activates, there a left-over Enter code does.
  const HoldTriggers resting{HitTest::kStrict, true, true, false};
  const std::uint32_t startTicks = ticksNow();
  EXPECT_EQ(scanUntilActivated(resting), &bar->item(1));
  EXPECT_GT(ticksNow() - startTicks, 3u);

  // The same script runs again with default triggers. The pointer rests just as long, but nothing
  // activates and the loop runs until the script ends.
  start(script);
  EXPECT_THROW(scanUntilActivated({}), platform::ScriptEnded);
  EXPECT_EQ(bar->selected, &bar->item(1));  // left, but still selected and highlighted
  EXPECT_EQ(fillAt(1), platform::kBlue);
}

TEST_F(MenuScanTest, AnEnterCodeLeftByTheLastActivationActivatesTheNextItemAtOnce) {
  start("wait 50\nmove 140 468\nwait 1000");
  // Set after start() and without any click in the script, so this code alone can activate "Exit"
  // once the pointer reaches it.
  toolkit().lastKey = 13;
  const HoldTriggers chained{HitTest::kStrict, true, false, true};
  EXPECT_EQ(scanUntilActivated(chained), &bar->item(2));
}

TEST_F(MenuScanTest, AWaitingKeyPutsTheCursorBackOnTheSelectedItem) {
  start("wait 1000");
  // A zero first byte marks an extended key whose code follows, here 77 for Right; the 'a' after
  // it is an ordinary key.
  platform::machine().keyboard.push({0, 77});
  platform::machine().keyboard.push({'a', 0});
  // Moves the cursor away from the selected item, as hovering would. Without the step back, Right
  // would count from item 2 and wrap to item 0 instead of reaching item 1.
  bar->cursor = &bar->item(2);
  while (!takeWaitingKey(*bar)) {
  }
  EXPECT_EQ(toolkit().lastKey, 77);
  EXPECT_EQ(bar->cursor, bar->selected);
  EXPECT_FALSE(keyPressed());  // keys typed ahead are dropped
  navigate(*bar);
  EXPECT_EQ(bar->selected, &bar->item(1));
  EXPECT_EQ(fillAt(1), platform::kBlue);
}

TEST_F(MenuScanTest, EnterLooksPressedUntilTheCommandIsDone) {
  start("wait 100000");
  bar->cursor = &bar->item(1);
  pressCursorItem(*bar);
  // The corner pixel is dark grey while the item is pressed and white once it is raised again.
  EXPECT_EQ(screen().getPixel(bar->item(1).x, bar->item(1).y), platform::kDarkGrey);
  EXPECT_FALSE(mouseState().pointerShown);
  releaseCursorItem(*bar);
  EXPECT_EQ(screen().getPixel(bar->item(1).x, bar->item(1).y), platform::kWhite);
  EXPECT_EQ(fillAt(1), platform::kBlue);
  EXPECT_TRUE(mouseState().pointerShown);
}

TEST_F(MenuScanTest, LeftOrRightInAPullDownClosesItAndStepsTheBar) {
  start("wait 100000");
  // The entry is pressed before the pull-down opens over it, the state that closeAndStep() has to
  // undo.
  bar->cursor->press();
  std::unique_ptr<Menu> pullDown =
      initPullDown(MenuDefinition{"Open", "Save"}, bar->cursor->x, bar->cursor->y);
  openSubmenu(*bar, *pullDown);
  toolkit().lastKey = 77;
  // Takes the owning pointer by reference and empties it. Code 77 then steps the bar from item 0
  // to item 1.
  closeAndStep(pullDown, *bar);
  EXPECT_EQ(pullDown, nullptr);
  EXPECT_EQ(bar->child, nullptr);
  EXPECT_EQ(bar->selected, &bar->item(1));
  EXPECT_EQ(screen().getPixel(bar->item(0).x, bar->item(0).y), platform::kWhite);
  EXPECT_EQ(fillAt(0), platform::kLightGrey);
  EXPECT_EQ(fillAt(1), platform::kBlue);
}

}  // namespace
}  // namespace ui
