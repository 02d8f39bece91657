/*
 * Tests menus and buttons without their loops: building, drawing, hiding, arrow keys, and the link
 * between a bar and its pull-down. Most tests build a menu, draw it and then compare its selected
 * and cursor links with a few telling pixels. Where the background matters, the screen is first
 * filled with a pattern and saved, so that hiding can be compared pixel by pixel. Menus save what
 * they cover, so stacked ones have to be hidden in the reverse order of drawing, which the chain
 * functions take care of.
 */
#include "ui/menu.h"

#include <gtest/gtest.h>

#include "tests/support/script_machine.h"
#include "ui/input.h"
#include "ui/toolkit_state.h"

namespace ui {
namespace {

using test_support::installScript;
using test_support::screen;

// A screen full of a colour pattern, so that anything a menu fails to put back shows.
void fillPattern() {
  // The colour changes every three pixels across and by five from line to line, modulo 16, so (6,
  // 1) gets 2 + 5 = 7. A block put back one line too high or too low would not match.
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) screen().putPixel(x, y, (x / 3 + y * 5) % 16);
  }
}

// Inside an item, clear of the caption: the bar colour of its highlight.
int fillAt(const Button& item) {
  // Light grey here means a plain item and blue the highlighted one.
  return screen().getPixel(item.x + item.width - 2, item.y + 3);
}
// The top-left bevel pixel: 15 when raised, 8 when pressed.
int cornerAt(const Button& item) {
  return screen().getPixel(item.x, item.y);
}

class MenuTest : public testing::Test {
 protected:
  ui::ToolkitState toolkit_;  // the input state, fresh for each test
  // The long wait leaves time for drawing delays, which run on the scripted clock too.
  void SetUp() override { installScript("wait 100000"); }

  const MenuDefinition mainDefinition{"File", "Calibrate", "Exit"};
  const MenuDefinition fileDefinition{"Open", "Save", "Save as", "Close all", "Table of"};
};

TEST_F(MenuTest, BarIsBuiltLinkedAndUndrawn) {
  fillPattern();
  const platform::Page before = screen().page(0);
  auto bar = initBar(mainDefinition, 2, 459);
  ASSERT_EQ(bar->itemCount(), 3u);
  EXPECT_EQ(bar->width, 180);
  EXPECT_EQ(bar->lastIndex, 2);
  // A new menu has its selected item at the front but its cursor at the end; draw() is what brings
  // the cursor to the selected item.
  EXPECT_EQ(bar->selected, bar->first());
  EXPECT_EQ(bar->cursor, bar->last());
  EXPECT_EQ(bar->item(1).x, 47);
  EXPECT_EQ(bar->item(1).width, 82);
  EXPECT_EQ(bar->item(1).index, 1);
  EXPECT_EQ(bar->first()->next->next, bar->last());
  EXPECT_EQ(bar->last()->prev->prev, bar->first());
  EXPECT_EQ(bar->first()->prev, nullptr);
  EXPECT_EQ(bar->last()->next, nullptr);
  // Building must not touch the screen, since the menu saves the background when it is drawn.
  EXPECT_TRUE(screen().page(0) == before);
}

// Items carry the commands their definition names, whatever their order, and a definition
// of captions alone numbers them by position.
TEST_F(MenuTest, ItemsCarryTheCommandsOfTheirDefinition) {
  // The first item carries the third command and the second the first, so an id taken from the
  // position would fail here.
  enum class Command { first, second, third };
  auto named =
      initPullDown(MenuDefinition{{"Make", Command::third}, {"Delete", Command::first}}, 100, 300);
  ASSERT_EQ(named->itemCount(), 2u);
  EXPECT_EQ(named->item(0).command<Command>(), Command::third);
  EXPECT_EQ(named->item(1).command<Command>(), Command::first);
  EXPECT_EQ(named->item(1).caption, "Delete");
  EXPECT_EQ(named->item(1).index, 1);
  auto plain = initBar(mainDefinition, 2, 459);
  EXPECT_EQ(plain->item(2).commandId, 2);
}

TEST_F(MenuTest, DrawRaisesEveryItemAndHighlightsTheSelectedOne) {
  auto bar = initBar(mainDefinition, 2, 459);
  // The selection is set before drawing because draw() takes the highlight from it and moves the
  // cursor along.
  bar->selected = &bar->item(1);
  bar->draw();
  EXPECT_EQ(bar->cursor, &bar->item(1));
  EXPECT_EQ(fillAt(bar->item(0)), platform::kLightGrey);
  EXPECT_EQ(fillAt(bar->item(1)), platform::kBlue);
  EXPECT_EQ(fillAt(bar->item(2)), platform::kLightGrey);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(cornerAt(bar->item(i)), platform::kWhite) << i;
  EXPECT_TRUE(mouseState().pointerShown);
}

struct ScreenCase {
  const char* name;
  bool pullDown;
  int x, y;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << c.name;
}

// Runs the screen test for a bar and a pull-down at several places, on the set-up and definitions
// of MenuTest.
class MenuScreenTest : public MenuTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(MenuScreenTest, HideAfterDrawPutsTheScreenBack) {
  fillPattern();
  const platform::Page before = screen().page(0);
  const ScreenCase& c = GetParam();
  auto menu =
      c.pullDown ? initPullDown(fileDefinition, c.x, c.y) : initBar(mainDefinition, c.x, c.y);
  // The second round shows that hiding leaves the menu ready for another draw, with the background
  // saved afresh.
  for (int round = 0; round < 2; ++round) {
    menu->draw();
    EXPECT_FALSE(screen().page(0) == before);
    menu->hide();
    EXPECT_TRUE(screen().page(0) == before) << "round " << round;
  }
  EXPECT_FALSE(mouseState().pointerShown);
}

// The last two cases reach past the 640 × 480 screen: a bar 180 wide at x = 560 would end at 740,
// and one at y = 470 has room for just 10 lines. Saving and restoring must cope with the cut-off
// part.
INSTANTIATE_TEST_SUITE_P(Cases, MenuScreenTest,
                         testing::Values(ScreenCase{"MainBar", false, 2, 459},
                                         ScreenCase{"PullDown", true, 2, 459},
                                         ScreenCase{"BarPastTheRightEdge", false, 560, 200},
                                         ScreenCase{"BarPastTheBottomEdge", false, 2, 470}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, ButtonDrawnTwiceStillHidesToTheOriginalScreen) {
  fillPattern();
  const platform::Page before = screen().page(0);
  Button button(100, 100, "Ok");
  button.draw();
  // The second draw finds the button already on the screen. If it saved the background again, it
  // would save the button itself and hide() would put that back.
  button.draw();
  button.hide();
  EXPECT_TRUE(screen().page(0) == before);
  // Hiding a button that is not shown must change nothing.
  button.hide();
  EXPECT_TRUE(screen().page(0) == before);
}

struct KeyCase {
  const char* name;
  bool pullDown;
  std::size_t from;
  std::uint8_t key;
  std::size_t to;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

class MenuKeyTest : public MenuTest, public testing::WithParamInterface<KeyCase> {
 protected:
  ui::ToolkitState toolkit_;  // the input state, fresh for each test
};

// The starting item is selected before drawing, then one key goes in through lastKey. Cursor,
// selection and highlight must all end on the expected item, with no second item left blue.
TEST_P(MenuKeyTest, ArrowsMoveTheHighlightWithWrapAround) {
  const KeyCase& c = GetParam();
  auto menu = c.pullDown ? initPullDown(fileDefinition, 2, 459) : initBar(mainDefinition, 2, 459);
  menu->selected = &menu->item(c.from);
  menu->draw();
  toolkit().lastKey = c.key;
  menu->handleKey();
  EXPECT_EQ(menu->cursor, &menu->item(c.to));
  EXPECT_EQ(menu->selected, &menu->item(c.to));
  for (std::size_t i = 0; i < menu->itemCount(); ++i) {
    EXPECT_EQ(fillAt(menu->item(i)), i == c.to ? platform::kBlue : platform::kLightGrey) << i;
  }
}

// Pull-down items are numbered from the bottom up, so Up goes from 0 to 1 and Down from 3 to 2.
// Down on item 0 wraps to item 4 at the top of the five.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuKeyTest,
    testing::Values(KeyCase{"RightMovesRight", false, 0, 77, 1},
                    KeyCase{"RightOnTheLastWrapsToTheFirst", false, 2, 77, 0},
                    KeyCase{"LeftOnTheFirstWrapsToTheLast", false, 0, 75, 2},
                    KeyCase{"UpInAPullDownGoesToTheItemAbove", true, 0, 72, 1},
                    KeyCase{"DownInAPullDownGoesToTheItemBelow", true, 3, 80, 2},
                    KeyCase{"DownOnTheBottomItemWrapsToTheTop", true, 0, 80, 4},
                    KeyCase{"OtherKeysLeaveTheCursor", false, 1, 'x', 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, OtherKeysMakeTheCursorTheSelectedItem) {
  auto bar = initBar(mainDefinition, 2, 459);
  bar->draw();
  // Puts the cursor on another item than the selected one, so that the check shows which of the
  // two gives way: a key that is no arrow moves the selection to the cursor.
  bar->cursor = &bar->item(2);
  toolkit().lastKey = 'q';
  bar->handleKey();
  EXPECT_EQ(bar->selected, &bar->item(2));
}

TEST_F(MenuTest, DrawingAPressedItemTakesThePressDelay) {
  auto& backend = platform::machine().backend();
  MenuItem item(100, 100, "Open", 0, 0);
  // The delay belongs to drawing in the pressed state, so the flag is set by hand before draw().
  // Time is read from the backend's clock, which the delay has to move on by at least 100 ms.
  item.pressed = true;
  const std::uint64_t start = backend.milliseconds();
  item.draw();
  EXPECT_GE(backend.milliseconds() - start, 100u);
  EXPECT_EQ(cornerAt(item), platform::kDarkGrey);
}

TEST_F(MenuTest, PressureCaptionShowsPiThenA) {
  // The caption "G" is drawn as two characters, so the button is as wide as "Ok": 2 × 8 + 10 = 26.
  Button button(100, 100, "G");
  EXPECT_EQ(button.width, 26);
  button.draw();
  // The pi glyph's third row (7Eh) spans columns 1…6 of its box, which starts at x + 5.
  for (int k = 0; k < 8; ++k) {
    // Bit 7 is the leftmost pixel. 7Eh is 01111110, so k = 0 and k = 7 must show the button's grey
    // and the six between them black.
    const int expected = (0x7E >> (7 - k)) & 1 ? platform::kBlack : platform::kLightGrey;
    EXPECT_EQ(screen().getPixel(105 + k, 109), expected) << k;
  }
  // The second character starts at 105 + 8 = 113. One black pixel there is enough, whatever the
  // shape of the letter.
  bool letterDrawn = false;
  for (int x = 113; x < 126; ++x) {
    for (int y = 101; y < 117; ++y) letterDrawn |= screen().getPixel(x, y) == platform::kBlack;
  }
  EXPECT_TRUE(letterDrawn);
}

// The main bar with the File pull-down open from its first entry.
class MenuChainTest : public MenuTest {
 protected:
  // The order matters: the machine must exist before the pattern is drawn, before is taken ahead
  // of the bar, and afterBar once the entry is pressed but ahead of the pull-down. The two copies
  // thus hold what must reappear when both menus or just the pull-down go away.
  void SetUp() override {
    MenuTest::SetUp();
    fillPattern();
    before = screen().page(0);
    bar = initBar(mainDefinition, 2, 459);
    bar->draw();
    bar->cursor->press();
    afterBar = screen().page(0);
    pullDown = initPullDown(fileDefinition, bar->cursor->x, bar->cursor->y);
    openSubmenu(*bar, *pullDown);
  }

  platform::Page before{};
  platform::Page afterBar{};
  // Members are destroyed in reverse order, so the pull-down normally goes before the bar it is
  // linked to.
  std::unique_ptr<Menu> bar;
  std::unique_ptr<Menu> pullDown;
};

TEST_F(MenuChainTest, OpeningLinksTheSubmenuAndDrawsItWithItsFirstItemSelected) {
  EXPECT_EQ(bar->child, pullDown.get());
  EXPECT_EQ(pullDown->parent, bar.get());
  EXPECT_EQ(pullDown->selected, pullDown->first());
  EXPECT_EQ(fillAt(*pullDown->first()), platform::kBlue);
}

TEST_F(MenuChainTest, HideChainClearsEverythingAndShowChainBringsItBack) {
  // Changes the selection while the menu is open, to show that the chain comes back with the
  // current selection and not the one it was opened with.
  pullDown->selected = &pullDown->item(2);
  // Hiding starts from the innermost menu and works back to the bar; showing starts from the bar
  // and works outwards.
  hideChain(*pullDown);
  EXPECT_TRUE(screen().page(0) == before);
  showChain(*bar);
  EXPECT_EQ(cornerAt(bar->item(0)), platform::kDarkGrey);  // the open entry, pressed
  EXPECT_EQ(fillAt(*pullDown->first()), platform::kLightGrey);
  EXPECT_EQ(fillAt(pullDown->item(2)), platform::kBlue);
  EXPECT_EQ(pullDown->cursor, &pullDown->item(2));
}

TEST_F(MenuChainTest, CloseSubmenuUnlinksItAndRaisesTheParentsEntry) {
  // Moves the bar's cursor off the open entry, so that closing has to bring it back to the
  // selected one.
  bar->cursor = &bar->item(2);
  closeSubmenu(pullDown);
  EXPECT_EQ(pullDown, nullptr);
  EXPECT_EQ(bar->child, nullptr);
  EXPECT_EQ(bar->cursor, bar->selected);
  EXPECT_EQ(cornerAt(bar->item(0)), platform::kWhite);
  // Above the bar the screen is as it was before the pull-down was drawn.
  for (int y = 0; y < 459; ++y) {
    for (int x = 0; x < 640; ++x) {
      ASSERT_EQ(screen().getPixel(x, y), afterBar[static_cast<std::size_t>(y * 640 + x)])
          << x << ", " << y;
    }
  }
}

TEST_F(MenuChainTest, DestroyingTheParentFirstLeavesNoDanglingLink) {
  // Both menus are taken off the screen first, the pull-down before the bar.
  pullDown->hide();
  bar->hide();
  // The pull-down outlives its parent here, so the bar's destruction has to clear the parent link.
  // Otherwise the pull-down would later follow a pointer to freed memory.
  bar.reset();
  EXPECT_EQ(pullDown->parent, nullptr);
}

}  // namespace
}  // namespace ui
