/*
 * Tests groups of edit fields, first their layout and value texts without a screen, then their
 * look and behaviour on the scripted one. The constructor makes the title and the first field, and
 * addField appends further fields below it. On screen, draw puts the cursor on the first field,
 * handleKey moves it according to the shared toolkit state, and hide gives the background back. A
 * moved group is hidden, given new coordinates and then laid out again by moved.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/print_case.h"
#include "tests/support/script_machine.h"
#include "ui/edit_field.h"
#include "ui/field_group.h"
#include "ui/input.h"
#include "ui/toolkit_state.h"

namespace ui {
namespace {

using test_support::installScript;
using test_support::screen;

// The "Solution" group of a parameter form: labels 8 and values 13 units, 5 decimals.
std::unique_ptr<FieldGroup> solution(int x = 215, int y = 35) {
  // The constructor already creates the "solvent" field, so the two added ones make three.
  auto group = std::make_unique<FieldGroup>("Solution", x, y, "solvent", 0, 1, 8, 13, 5, 'P');
  group->addField("Cv,mg/ml", 0.125);
  group->addField("data", 0);
  return group;
}

TEST(FieldGroupLayout, ThreeFieldsOfUnitOneAre87PixelsHighAnd23Apart) {
  const auto owned = solution();
  const FieldGroup& group = *owned;
  // The last field starts 69 pixels below the group's top and is 14 high, so it ends at 83, and 4
  // pixels remain below it.
  EXPECT_EQ(group.height, 87);
  ASSERT_EQ(group.fields().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const EditField& field = *group.fields()[static_cast<std::size_t>(i)];
    EXPECT_EQ(field.x, 215);
    // The title takes the first 23 pixels, so the fields start at y = 58, 81 and 104.
    EXPECT_EQ(field.y, 35 + 23 * (i + 1));
    EXPECT_EQ(field.fieldNumber, i);
    EXPECT_EQ(field.height, 14);
  }
  EXPECT_EQ(group.fields()[1]->caption, "Cv,mg/ml");
  EXPECT_EQ(group.kindCode, 'P');
}

struct WidthCase {
  int labelChars, valueChars;
  int fieldWidth, groupWidth;
};

class FieldGroupWidth : public ::testing::TestWithParam<WidthCase> {};

// GoogleTest finds this by argument lookup, so it has to stand in the same namespace as WidthCase.
void PrintTo(const WidthCase& c, std::ostream* os) {
  test_support::printCase(c.labelChars, os);
}

TEST_P(FieldGroupWidth, GrowsToTheFieldWidthPlusThree) {
  const WidthCase& c = GetParam();
  const FieldGroup group("G", 10, 10, "a", 1, 1, c.labelChars, c.valueChars, 2, 'P');
  EXPECT_EQ(group.first().width, c.fieldWidth);
  EXPECT_EQ(group.width, c.groupWidth);
}

// The field widths fit 8 pixels for each label and value character plus 12: (8 + 13) × 8 + 12 =
// 180. The group adds 3, but the last case shows a lower limit: 84 + 3 = 87 is less than 144, so
// the group stays 144 wide.
INSTANTIATE_TEST_SUITE_P(Forms, FieldGroupWidth,
                         ::testing::Values(WidthCase{8, 13, 180, 183}, WidthCase{17, 8, 212, 215},
                                           WidthCase{8, 60, 556, 559}, WidthCase{4, 5, 84, 144}));

TEST(FieldGroupValues, FollowTheGroupsRule) {
  FieldGroup dates("Compress MonoLayer", 415, 35, "year", 1995, 1, 17, 8, 3, 'P');
  dates.addField("year", 1995);
  dates.addField("V bar, cm/min", 2.5);
  // The first field does not get the whole-number rule.
  EXPECT_EQ(dates.first().valueText, "1995.000");
  // The same 1995 passed through addField loses its decimals, while the constructor's field keeps
  // the three it was given.
  EXPECT_EQ(dates.fields()[1]->valueText, "1995");
  EXPECT_EQ(dates.last().valueText, "2.500");

  // With 0 decimals the added value comes out in exponent form: 758.5 becomes 7.585000E+02.
  FieldGroup param("Param", 395, 145, ">", 0, 1, 8, 13, 0, 'P');
  param.addField("M", 758.5);
  EXPECT_EQ(param.last().valueText, "7.585000E+02");
}

TEST(FieldGroupTitle, IsCutTo20Characters) {
  const FieldGroup group("A title that is far too long", 10, 10, "a", 1, 1, 8, 13, 2, 'P');
  // The cut falls right after a space, and that space is kept as the twentieth character.
  EXPECT_EQ(group.caption, "A title that is far ");
}

class FieldGroupOnScreen : public ::testing::Test {
 protected:
  ui::ToolkitState toolkit_;  // the input state, fresh for each test
  void SetUp() override {
    installScript("wait 1000");
    // Colour 3 is used by neither the panels nor the value boxes, so it marks the untouched
    // background.
    screen().setFillStyle(platform::FillPattern::kSolid, 3);
    screen().bar(0, 0, 639, 479);
  }
  static int pixel(int x, int y) { return screen().getPixel(x, y); }
};

TEST_F(FieldGroupOnScreen, DrawsTitleBarFieldsAndValueBoxes) {
  const auto owned = solution();
  FieldGroup& group = *owned;
  group.draw();
  EXPECT_TRUE(group.drawn);
  EXPECT_EQ(group.cursor, &group.first());
  EXPECT_EQ(pixel(215 + 100, 35 + 1), 1) << "blue title bar";
  EXPECT_EQ(pixel(215 + 100, 35 + 20), 7) << "grey strip under it";
  for (const auto& field : group.fields()) {
    // Inside the white value box, right of the label area of 8 units.
    EXPECT_EQ(pixel(field->x + 64 + 9, field->y + 2), 15);
    EXPECT_EQ(pixel(field->x + 2, field->y + 12), 7) << "grey field panel";
  }
  // The group is 183 pixels wide, so 184 to the right of its left edge is already outside.
  EXPECT_EQ(pixel(215 + 184, 35 + 40), 3) << "nothing right of the group";
}

TEST_F(FieldGroupOnScreen, HideRestoresTheScreenAndMayBeRepeated) {
  const platform::Page before = screen().page(0);
  const auto owned = solution();
  FieldGroup& group = *owned;
  group.draw();
  group.hide();
  EXPECT_FALSE(group.drawn);
  EXPECT_EQ(screen().page(0), before);
  // The group is no longer drawn, so this second call must leave the screen as it is.
  group.hide();
  EXPECT_EQ(screen().page(0), before);
}

TEST_F(FieldGroupOnScreen, AGroupAtTheScreenEdgeSavesOnlyWhatIsOnScreen) {
  const platform::Page before = screen().page(0);
  // With a width of 183 and a height of 87 the group would reach x = 743 and y = 507, well past
  // the last pixel at (639, 479).
  const auto owned = solution(560, 420);
  FieldGroup& group = *owned;
  group.draw();
  group.hide();
  EXPECT_EQ(screen().page(0), before);
}

TEST_F(FieldGroupOnScreen, DownAndUpWalkTheFieldsRoundAndHighlightTheCursor) {
  const auto owned = solution();
  FieldGroup& group = *owned;
  group.draw();
  // Label area of 8 × 8 = 64 pixels, then 9 more into the value box: blue (1) under the cursor,
  // white (15) elsewhere.
  const auto valueBar = [&](const EditField& field) {
    return pixel(field.x + 64 + 9, field.y + 3);
  };
  // handleKey takes the key from the toolkit state, so the test sets it there and needs no
  // scripted keyboard.
  toolkit().lastKey = 72;  // Up from the first field goes to the last.
  group.handleKey();
  EXPECT_EQ(group.cursor, &group.last());
  EXPECT_EQ(group.selected, &group.last());
  EXPECT_EQ(valueBar(group.last()), 1);
  toolkit().lastKey = 80;  // Down from the last field goes to the first.
  group.handleKey();
  EXPECT_EQ(group.selected, &group.first());
  EXPECT_EQ(valueBar(group.first()), 1);
  EXPECT_EQ(valueBar(group.last()), 15);
  // lastKey still holds Down, so the same call moves on from the first field to the second.
  group.handleKey();
  EXPECT_EQ(group.selected, group.fields()[1].get());
  toolkit().lastKey = 75;  // Other keys move nothing.
  group.handleKey();
  EXPECT_EQ(group.selected, group.fields()[1].get());
}

TEST_F(FieldGroupOnScreen, TitleBarShowsActiveAndInactiveLooks) {
  const auto owned = solution();
  FieldGroup& group = *owned;
  group.draw();
  group.unhighlight();
  EXPECT_EQ(pixel(215 + 100, 35 + 2), 7);
  group.highlight();
  EXPECT_EQ(pixel(215 + 100, 35 + 2), 1);
}

TEST_F(FieldGroupOnScreen, MovedLaysTheFieldsOutAtTheNewPlace) {
  const auto owned = solution();
  FieldGroup& group = *owned;
  group.draw();
  // Hiding comes before the new coordinates, so that the background is put back at the place it
  // was saved from.
  group.hide();
  group.x = 300;
  group.y = 200;
  int a = 0, b = 0;
  group.moved(a, b);
  EXPECT_TRUE(group.drawn);
  EXPECT_EQ(group.last().x, 300);
  // Three fields at 23 pixels each put the last one at y = 269, so the fields were placed anew and
  // not just the title.
  EXPECT_EQ(group.last().y, 200 + 3 * 23);
  EXPECT_EQ(pixel(300 + 64 + 9, 200 + 23 + 2), 15);
}

}  // namespace
}  // namespace ui
