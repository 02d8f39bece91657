/*
 * Checks the arithmetic that turns a list of captions into item positions and an overall size,
 * without drawing anything. Definitions pass through inUse() into the bar or pull-down layout, and
 * the results are compared with literal pixel values. Further cases pin where a definition's list
 * ends and how long a caption may be.
 */
#include "ui/menu_layout.h"

#include <gtest/gtest.h>

#include <ostream>

#include "ui/menu_definition.h"

namespace ui {

std::ostream& operator<<(std::ostream& out, const ItemPlace& place) {
  return out << "(" << place.x << ", " << place.y << ", w " << place.width << ")";
}

namespace {

// A caption of n characters is 8n + 10 wide and the next item starts 3 further on: 2 + 42 + 3 =
// 47. The total instead adds 4 per item to a base of 2: 2 + 46 + 86 + 46 = 180.
TEST(MenuLayoutTest, MainBarFromItsThreeCaptions) {
  const MenuDefinition definition{"File", "Calibrate", "Exit"};
  const MenuLayout layout = barLayout(definition.inUse(), 2, 459);
  const std::vector<ItemPlace> expected{{2, 459, 42}, {47, 459, 82}, {132, 459, 42}};
  EXPECT_EQ(layout.items, expected);
  EXPECT_EQ(layout.width, 180);
  EXPECT_EQ(layout.height, 18);
}

// Item 0 is the lowest, 22 above the anchor (459 - 22 = 437), and each later item lies 21 higher.
TEST(MenuLayoutTest, PullDownStacksUpwardFromTheAnchor) {
  const MenuDefinition definition{"Open", "Save", "Save as", "Close all", "Table of"};
  const MenuLayout layout = pullDownLayout(definition.inUse(), 2, 459);
  ASSERT_EQ(layout.items.size(), 5u);
  const int expectedY[] = {437, 416, 395, 374, 353};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(layout.items[i].x, 2) << i;
    EXPECT_EQ(layout.items[i].y, expectedY[i]) << i;
  }
  EXPECT_EQ(layout.width, 8 * 9 + 10 + 4);  // "Close all" is the widest
  EXPECT_EQ(layout.height, 18 + 4 * 21);
}

TEST(MenuLayoutTest, PressureCaptionIsShownAsPiAAndSpacedByItsOwnLength) {
  // The literal is split because a hex escape takes in every hex digit that follows it, and A is
  // one.
  EXPECT_EQ(shownCaption("G"),
            "\x14"
            "A");
  EXPECT_EQ(shownCaption("GG"), "GG");
  EXPECT_EQ(captionWidth("G"), 26);
  const MenuDefinition definition{"G", "A"};
  const MenuLayout layout = barLayout(definition.inUse(), 0, 0);
  EXPECT_EQ(layout.items[0].width, 26);
  // Spacing counts the one stored character, 8 + 10 + 3 = 21, although the item is 26 wide for the
  // two shown.
  EXPECT_EQ(layout.items[1].x, 21);
  EXPECT_EQ(layout.width, 2 + 30 + 22);
}

struct InUseCase {
  const char* name;
  MenuDefinition definition;
  std::size_t expected;
};

void PrintTo(const InUseCase& c, std::ostream* out) {
  *out << c.name;
}

class MenuDefinitionInUseTest : public testing::TestWithParam<InUseCase> {};

TEST_P(MenuDefinitionInUseTest, CountsCaptionsUpToTheFirstEmptyOne) {
  EXPECT_EQ(GetParam().definition.inUse().size(), GetParam().expected);
}

MenuDefinition allSlotsFilled() {
  MenuDefinition definition;
  for (std::string& caption : definition.captions) caption = "x";
  return definition;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuDefinitionInUseTest,
    testing::Values(InUseCase{"EmptyFirstCaptionStillGivesOneItem", MenuDefinition{}, 1},
                    InUseCase{"StopsAtTheGap", MenuDefinition{"a", "b", "", "d"}, 2},
                    InUseCase{"AllSixteenFilledUsesAllSixteen", allSlotsFilled(), 16}),
    [](const testing::TestParamInfo<InUseCase>& info) { return info.param.name; });

TEST(MenuDefinitionTest, CaptionsAreCutToTwentyCharacters) {
  const MenuDefinition definition{"abcdefghijklmnopqrstuvwxyz"};
  EXPECT_EQ(definition.captions[0], "abcdefghijklmnopqrst");
}

}  // namespace
}  // namespace ui
