/*
 * Checks how a reading reaches a bar of fields, both as the stored text and as ink on the screen.
 * A reading goes to the field under bar.cursor, which then moves to the next field and from the
 * last back to the first. A test that writes the same field twice therefore sets the cursor back
 * in between.
 */
#include "graph/readout.h"
#include "graph/window_switching.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "graph/child_window_list.h"
#include "graph/curve_screen.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/quantity_bar.h"
#include "platform/machine.h"
#include "tests/support/script_machine.h"

namespace graph {
namespace {

class Readout : public ::testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  // The bar is a member and so exists before SetUp runs, but it is drawn only once the machine
  // with its graphics is installed.
  void SetUp() override {
    g = &test_support::installQuietMachine();
    program_.emplace();
    bar.addField("\x14", 0);
    bar.draw();
  }
  int count(int x1, int y1, int x2, int y2, int colour) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) n += g->getPixel(x, y) == colour;
    }
    return n;
  }
  // The value box of a field, inside its sunken edge.
  int inkInBox(const ui::EditField& f, int colour) const {
    const int left = f.x + f.unitWidth * f.labelChars + 9;
    return count(left, f.y + 2, left + f.unitWidth * f.valueChars + 2, f.y + 6 + f.unitWidth,
                 colour);
  }

  platform::Graphics* g = nullptr;
  ui::FieldGroup bar{"BAR", 495, 1, "A", 0, 1, 5, 9, 2, '.'};
};

TEST_F(Readout, WritesTheCursorFieldAndMovesOnRoundTheFields) {
  // Both texts are padded on the left to nine characters: 12.3456 is rounded to two decimals, and
  // 7.25 is filled up to three.
  readoutValue(12.3456f, QuantityCode::area, false, bar);
  EXPECT_EQ(bar.first().valueText, "    12.35");
  EXPECT_EQ(bar.cursor, &bar.last());
  readoutValue(7.25f, QuantityCode::troughArea, false, bar);
  EXPECT_EQ(bar.last().valueText, "    7.250");
  EXPECT_EQ(bar.cursor, &bar.first());
}

TEST_F(Readout, ErasesTheOldValueBeforeWritingTheNewOne) {
  readoutValue(88888.88f, QuantityCode::area, false, bar);
  const int longInk = inkInBox(bar.first(), platform::kBlack);
  bar.cursor = &bar.first();
  readoutValue(1, QuantityCode::area, false, bar);
  const int shortInk = inkInBox(bar.first(), platform::kBlack);
  EXPECT_GT(shortInk, 0);
  // If the old digits stayed under the new one, the box would hold at least as much ink as before.
  EXPECT_LT(shortInk, longInk);
}

TEST_F(Readout, TimeKeepsWholeSecondsAndShowsTheTimeUnitUnlessRaw) {
  session().timeUnit = 'a';
  readoutValue(3725.4f, QuantityCode::time, false, bar);
  // The stored text stays in seconds and only the drawing changes: 3725 = 1 · 3600 + 2 · 60 + 5,
  // shown as 01:02:05.
  EXPECT_EQ(bar.first().valueText, "     3725");
  const int clockInk = inkInBox(bar.first(), platform::kBlack);
  bar.cursor = &bar.first();
  readoutValue(3725.4f, QuantityCode::time, true, bar);
  EXPECT_NE(inkInBox(bar.first(), platform::kBlack), clockInk) << "\"01:02:05\" against \"3725\"";
}

TEST_F(Readout, ARedrawnBarShowsTimeInTheTimeUnit) {
  disposeWindowList();
  curve::Curve& curve = newWindowWithCurve();
  currentWindow()->xQuantity = QuantityCode::time;
  // The list is handed over as a unique_ptr, so from here on it is reached through
  // childWindowsOf().
  attachChildWindows(curve, std::make_unique<ChildWindowList>(
                                makeQuantityBar(curve, QuantityCode::time, QuantityCode::area)));
  ChildWindowList& list = *childWindowsOf(curve);
  showChildWindows(list);
  session().timeUnit = 'a';
  ui::FieldGroup& quantities = list.quantityBar();
  quantities.cursor = &quantities.first();
  readoutValue(3725.4f, QuantityCode::time, false, quantities);
  const int clockInk = inkInBox(quantities.first(), platform::kBlack);
  // Hiding and showing draws the field again without a new reading, so the clock form has to be
  // made anew from a text that holds only seconds.
  hideChildWindows(list);
  showChildWindows(list);
  EXPECT_EQ(inkInBox(quantities.first(), platform::kBlack), clockInk) << "\"01:02:05\" again";
  EXPECT_EQ(quantities.first().valueText, "     3725");
  // This fixture has no TearDown, so the test disposes of the windows it opened.
  disposeWindowList();
}

}  // namespace
}  // namespace graph
