/*
 * Runs the pointer functions against a scripted mouse and checks both what they report and what
 * the driver shows. Each test creates its own ToolkitState, then installs a script, and only then
 * touches the pointer. Loops without a delay wait for a script step, so script time has to advance
 * during the polling calls.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/script_machine.h"
#include "ui/input.h"
#include "ui/pointer_hidden.h"
#include "ui/toolkit_state.h"

namespace ui {
namespace {

using test_support::installScript;

TEST(Pointer, ShowAndHideDoNotNest) {
  ui::ToolkitState freshInput;  // the input state of this test
  installScript("wait 1000");
  auto& driver = platform::machine().mouse;
  showPointer(mouseState());
  showPointer(mouseState());
  EXPECT_TRUE(driver.cursorShown());
  hidePointer(mouseState());
  // Two shows are undone by one hide; a nesting counter would still leave the cursor visible here.
  EXPECT_FALSE(driver.cursorShown());
  EXPECT_FALSE(mouseState().pointerShown);
}

TEST(Pointer, AHiddenScopeShowsThePointerAgainHoweverItIsLeft) {
  ui::ToolkitState freshInput;  // the input state of this test
  installScript("wait 1000");
  auto& driver = platform::machine().mouse;
  showPointer(mouseState());
  {
    const PointerHidden hidden;
    EXPECT_FALSE(driver.cursorShown());
  }
  EXPECT_TRUE(driver.cursorShown());
  try {
    const PointerHidden hidden;
    // Unwinding destroys the scope object before the handler runs, so the pointer is already back
    // afterwards.
    throw std::runtime_error("a drawing that fails");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(driver.cursorShown()) << "left by an exception";
}

TEST(Pointer, ReportsPositionAndButtonsFromTheScript) {
  ui::ToolkitState freshInput;  // the input state of this test
  installScript("move 100 200\npress left\nwait 10\npress right\nwait 10\nrelease left\nwait 1000");
  auto& mouse = mouseState();
  while (buttonsHeld(mouse) == 0) {
  }
  EXPECT_EQ(pointerX(mouse), 100);
  EXPECT_EQ(pointerY(mouse), 200);
  EXPECT_EQ(buttonState(mouse), 1);
  // Bit 1 is the left button and bit 2 the right: 1, then 3 with both down, then 2 once the left
  // is released.
  while (buttonState(mouse) != 3) {
  }
  while (buttonState(mouse) != 2) {
  }
  SUCCEED();
}

TEST(Pointer, StaysInsideTheLimitRectangle) {
  ui::ToolkitState freshInput;  // the input state of this test
  installScript("wait 10\nmove 600 10\nwait 1000");
  auto& mouse = mouseState();
  limitPointer(mouse, 50, 20, 300, 400);
  // The limits are left, top, right, bottom, so 10 rises to 50 and 500 drops to 400.
  setPointer(mouse, 10, 500);
  EXPECT_EQ(pointerX(mouse), 50);
  EXPECT_EQ(pointerY(mouse), 400);
  while (pointerX(mouse) == 50) {
  }
  EXPECT_EQ(pointerX(mouse), 300);
  EXPECT_EQ(pointerY(mouse), 20);
  limitPointer(mouse, 0, 0, 639, 479);
}

}  // namespace
}  // namespace ui
