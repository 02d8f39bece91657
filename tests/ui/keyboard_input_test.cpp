/*
 * Drives the keyboard and mouse input functions with scripted machines and checks what they
 * report. A test installs a script, lets the scripted clock run past the events it needs with
 * settle(), then calls an input function and looks at its result or at the shared toolkit() state.
 * Scripts end in a long wait so that the code under test runs before the script does. Tests that
 * read toolkit() hold a ToolkitState of their own, which keeps key codes from leaking between
 * them.
 */
#include <gtest/gtest.h>

#include "tests/support/script_machine.h"
#include "ui/input.h"
#include "ui/toolkit_state.h"

namespace ui {
namespace {

using test_support::installScript;

// Lets the script put its keys into the buffer before the code under test looks.
void settle(int ms) {
  // The deadline is on the backend's clock, and servicing the backend is what moves the script
  // along, so a plain sleep would leave the keys undelivered.
  const auto end = platform::machine().backend().milliseconds() + static_cast<unsigned>(ms);
  while (platform::machine().backend().milliseconds() < end)
    platform::machine().backend().service();
}

TEST(ReadKeyNow, ReturnsTheFirstKeyAndDropsTheRest) {
  installScript("wait 1000");
  // Keys typed ahead, all in the buffer at once.
  for (const std::uint8_t c : {'a', 'b', 'c'}) platform::machine().keyboard.push({c, 0});
  EXPECT_EQ(readKeyNow(), 'a');
  // The first read took 'a' and discarded 'b' and 'c', so nothing waits and the next read gives 0
  // instead of blocking.
  EXPECT_FALSE(keyPressed());
  EXPECT_EQ(readKeyNow(), 0);
}

struct KeyCase {
  const char* key;
  std::uint8_t code;
  bool extended;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.key;
}

class PollKeyCodes : public ::testing::TestWithParam<KeyCase> {
 protected:
  ui::ToolkitState toolkit_;  // the input state, fresh for each test
};

TEST_P(PollKeyCodes, SetsLastKeyAndTellsExtendedKeysApart) {
  const KeyCase& c = GetParam();
  installScript(std::string("key ") + c.key + "\nwait 1000");
  settle(5);
  EXPECT_TRUE(pollKey());
  EXPECT_EQ(toolkit().lastKey, c.code);
  EXPECT_EQ(toolkit().extendedKey, c.extended);
  EXPECT_TRUE(toolkit().keyAvailable);
  // The script holds a single key, so a second poll finds none: it clears keyAvailable but keeps
  // the old code, which callers must therefore not take for a new key.
  EXPECT_FALSE(pollKey());
  EXPECT_FALSE(toolkit().keyAvailable);
  EXPECT_EQ(toolkit().lastKey, c.code) << "no key leaves toolkit().lastKey alone";
}

// Several pairs share a code and differ in the extended flag alone: Up and H are both 72, Down and
// P both 80, Ctrl+X and Alt+O both 24.
INSTANTIATE_TEST_SUITE_P(
    Keys, PollKeyCodes,
    ::testing::Values(KeyCase{"Up", 72, true}, KeyCase{"H", 72, false}, KeyCase{"Down", 80, true},
                      KeyCase{"P", 80, false}, KeyCase{"Left", 75, true},
                      KeyCase{"Right", 77, true}, KeyCase{"Home", 71, true},
                      KeyCase{"End", 79, true}, KeyCase{"Del", 83, true},
                      KeyCase{"Ctrl+Left", 115, true}, KeyCase{"Ctrl+Right", 116, true},
                      KeyCase{"Enter", 13, false}, KeyCase{"Esc", 27, false},
                      KeyCase{"Ctrl+X", 24, false}, KeyCase{"Alt+O", 24, true}));

TEST(PollKey, TypedTextArrivesOneKeyAtATime) {
  ui::ToolkitState freshInput;  // the input state of this test
  installScript("type a#c\nwait 1000");
  std::string typed;
  while (typed.size() < 3) {
    // lastKey is read after a successful poll only, since a failed one would append the previous
    // character again.
    if (pollKey()) typed += static_cast<char>(toolkit().lastKey);
  }
  EXPECT_EQ(typed, "a#c");
}

TEST(ReadKeyNow, ReportsUpArrowAndCapitalHAlike) {
  installScript("key Up\nwait 10\nkey H\nwait 1000");
  // Five milliseconds lands between Up at the start and H after the 10 ms wait; the later
  // settle(10) passes H as well. Reading too late would drop H with the rest of the buffer.
  settle(5);
  EXPECT_EQ(readKeyNow(), 72);
  settle(10);
  EXPECT_EQ(readKeyNow(), 72);
}

TEST(CtrlDown, FollowsTheHeldModifier) {
  installScript("hold ctrl\nwait 10\nfree ctrl\nwait 1000");
  settle(5);
  EXPECT_TRUE(ctrlDown());
  settle(10);
  EXPECT_FALSE(ctrlDown());
}

TEST(LeftShift, IsSeenAsTheLastMakeCodeWithoutFillingTheBuffer) {
  installScript("key LShift\nwait 10\nkey a\nwait 1000");
  settle(5);
  EXPECT_TRUE(leftShiftWasLast());
  EXPECT_FALSE(keyPressed());
  // By now the script has typed 'a', whose make code replaces that of the shift key.
  settle(10);
  EXPECT_FALSE(leftShiftWasLast());
}

TEST(CloseRequest, EveryReadGivesEscAndNothingIsUnderThePointer) {
  ui::ToolkitState freshInput;  // the input state of this test
  // The left button is pressed and not released by the script, so the zero button state checked
  // below comes from the close request.
  installScript("move 100 100\npress left\nwait 10\nclose\nwait 1000");
  settle(20);
  ASSERT_TRUE(closeRequested());
  MouseState& mouse = mouseState();
  // Repeated rounds show that neither reading nor flushing uses up the Esc: a nested loop that
  // takes one still leaves one for the loop around it.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(keyPressed());
    EXPECT_EQ(readKeyNow(), 27);
    flushKeyboard();
    EXPECT_TRUE(pollKey());
    EXPECT_EQ(toolkit().lastKey, 27);
  }
  EXPECT_EQ(buttonsHeld(mouse), 0) << "no loop waits for a release";
  EXPECT_EQ(buttonState(mouse), 0);
  EXPECT_EQ(pointerX(mouse), -1);
  EXPECT_EQ(pointerY(mouse), -1);
  EXPECT_TRUE(ctrlDown()) << "the graph gives control back to the main bar";
}

}  // namespace
}  // namespace ui
