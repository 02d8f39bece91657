/*
 * Builds the child windows of a curve and checks the list right after building: it holds one node,
 * the quantity bar, and counts as closed. Each test needs an open window first, then calls
 * buildCurvePanels and reads the result through childWindowsOf, which gives null once
 * disposeChildWindows has run.
 */
#include "documents/curve_panels.h"

#include <gtest/gtest.h>

#include "graph/curve_display.h"
#include "graph/curve_screen.h"
#include "graph/quantity_bar.h"
#include "tests/support/plot_fixture.h"

namespace graph {
namespace {

class CurvePanels : public PlotTest {};

TEST_F(CurvePanels, AReadCurveGetsItsQuantityBarWithTheWindowsQuantitiesInAListOfItsOwn) {
  openWindow("C:\\T\\ISO1.ISO", {});
  curve::Curve& second = addCurve("C:\\T\\RUN.DPS", {});
  documents::buildCurvePanels(second);
  ChildWindowList* list = childWindowsOf(second);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->nodes().size(), 1u);
  EXPECT_FALSE(list->childrenShown);
  // The count stays 0 although the list holds one node, so the quantity bar is not counted.
  EXPECT_EQ(list->count, 0);
  for (const char kind : std::string("CPKDALONG")) EXPECT_FALSE(list->isOpen(kind));

  const ui::FieldGroup& bar = list->quantityBar();
  EXPECT_EQ(bar.caption, "RUN.DPS2(0)");
  EXPECT_EQ(bar.kindCode, '.');
  EXPECT_EQ(bar.x, 495);
  EXPECT_EQ(bar.y, 1);
  ASSERT_EQ(bar.fields().size(), 2u);
  EXPECT_EQ(bar.first().caption, "A") << "the window's x quantity, not the curve's kind";
  EXPECT_EQ(bar.last().caption, "\x14");
  // Column 639 is the last of a 640-pixel row, so a bar at x 495 may be at most 144 wide.
  EXPECT_LE(bar.x + bar.width, 639) << "the bar fits on the screen";
}

// The curve owns its list, so it goes with the curve; disposing of the child windows, part
// of removing the curve, releases it at once.
TEST_F(CurvePanels, DisposingOfTheChildWindowsReleasesTheList) {
  curve::Curve& c = openWindow("C:\\T\\ISO1.ISO", {});
  documents::buildCurvePanels(c);
  ASSERT_NE(childWindowsOf(c), nullptr);
  disposeChildWindows(c);
  EXPECT_EQ(childWindowsOf(c), nullptr);
}

}  // namespace
}  // namespace graph
