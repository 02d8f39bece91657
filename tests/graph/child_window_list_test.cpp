/*
 * Checks in which order child windows are drawn, hidden and highlighted as they are registered,
 * raised and switched on or off. The fixture builds a list that starts with a bar and turns the
 * windows on; the tests then register windows that append each call to one shared log and compare
 * that log as a whole. The bar is not such a window, so it leaves no entry, though it does count
 * in the stacking order.
 */
#include "graph/child_window_list.h"

#include <gtest/gtest.h>

#include "app/program.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "ui/input.h"

namespace graph {
namespace {

using Log = std::vector<std::string>;

// A child window that only notes what is done to it.
class NotingWindow : public ui::Button {
 public:
  NotingWindow(Log& log, const std::string& name, char kind, int x, int y, int w, int h)
      : ui::Button(x, y, name), log_(log) {
    kindCode = kind;
    width = w;
    height = h;
  }
  void draw() override { note("draw"); }
  void hide() override { note("hide"); }
  void highlight() override { note("highlight"); }
  void unhighlight() override { note("unhighlight"); }

 private:
  void note(const char* what) { log_.push_back(std::string(what) + " " + caption); }
  Log& log_;
};

class ChildWindows : public ::testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  void SetUp() override {
    platform::installMachine(std::make_unique<platform::NullBackend>()).graphics.initGraph();
    program_.emplace();
    auto bar = std::make_unique<ui::FieldGroup>("BAR", 495, 1, "A", 0, 1, 5, 9, 2, '.');
    bar->addField("P", 0);
    list = std::make_unique<ChildWindowList>(std::move(bar));
    // A new list starts with its windows off, and raising does nothing in that state, so they are
    // turned on here.
    showChildWindows(*list);
  }

  // A newly registered window goes last, which is the front. Tests keep the returned reference
  // while more windows are added and raised, so a node must keep its address.
  ChildWindowList::Node& add(const std::string& name, char kind, int x, int y) {
    registerChildWindow(*list, std::make_unique<NotingWindow>(log, name, kind, x, y, 100, 50));
    return list->lastNode();
  }

  std::vector<std::string> order() const {
    std::vector<std::string> names;
    for (const auto& node : list->nodes()) names.push_back(node.window->caption);
    return names;
  }
  std::vector<int> numbers() const {
    std::vector<int> n;
    for (const auto& node : list->nodes()) n.push_back(node.stackingNumber);
    return n;
  }

  // Declared before list, and so destroyed after it, because the windows in the list refer to it.
  Log log;
  std::unique_ptr<ChildWindowList> list;
};

TEST_F(ChildWindows, ANewListHoldsTheQuantityBarInFront) {
  ChildWindowList fresh(std::make_unique<ui::FieldGroup>("BAR", 495, 1, "A", 0, 1, 5, 9, 2, '.'));
  ASSERT_EQ(fresh.nodes().size(), 1u);
  const ChildWindowList::Node& node = fresh.firstNode();
  EXPECT_EQ(node.window->kindCode, '.');
  EXPECT_EQ(node.stackingNumber, 0);
  EXPECT_TRUE(node.front);
  EXPECT_FALSE(node.shown);
  EXPECT_TRUE(node.redraw);
  EXPECT_FALSE(fresh.childrenShown);
  EXPECT_EQ(fresh.count, 0);
  EXPECT_EQ(&fresh.quantityBar(), node.window.get());
}

TEST_F(ChildWindows, RegisteringDrawsTheNewFrontWindowAndMarksItsKindOpen) {
  add("ONE", 'A', 100, 100);
  log.clear();
  add("TWO", 'N', 300, 300);
  EXPECT_EQ(log, (Log{"unhighlight ONE", "draw TWO", "highlight TWO"}));
  // The bar has a node but is left out of count: two windows give the stacking numbers 0, 1 and 2.
  EXPECT_EQ(list->count, 2);
  EXPECT_EQ(numbers(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(list->frontNode, &list->lastNode());
  EXPECT_TRUE(list->isOpen('A'));
  EXPECT_TRUE(list->isOpen('N'));
  EXPECT_FALSE(list->isOpen('D'));
}

TEST_F(ChildWindows, RaisingTheLowestOfThreeOverlappingWindowsRedrawsAllThreeInOrder) {
  ChildWindowList::Node& lowest = add("AX", 'A', 100, 100);
  add("PTS", 'N', 150, 120);
  add("DEP", 'D', 200, 140);
  log.clear();
  list->cursor = &lowest;
  // Hiding runs from the front to the back, then drawing runs from the back to the front in the
  // new order, so that the window on top is painted last.
  bringChildToFront(*list);
  EXPECT_EQ(
      log, (Log{"unhighlight DEP", "hide DEP", "hide PTS", "hide AX", "draw PTS", "unhighlight PTS",
                "draw DEP", "unhighlight DEP", "draw AX", "unhighlight AX", "highlight AX"}));
  EXPECT_EQ(order(), (std::vector<std::string>{"BAR", "PTS", "DEP", "AX"}));
  EXPECT_EQ(numbers(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(list->frontNode, &lowest);
  EXPECT_TRUE(lowest.front);
  EXPECT_EQ(list->cursor, &lowest);
}

TEST_F(ChildWindows, WindowsOfTheSameKindAreNotTakenForOverlapping) {
  ChildWindowList::Node& lower = add("AX1", 'A', 100, 100);
  add("AX2", 'A', 150, 120);
  log.clear();
  list->cursor = &lower;
  // The two share x 150 to 200 and y 120 to 150, yet neither is hidden or drawn again; only the
  // highlight and the order change.
  bringChildToFront(*list);
  EXPECT_EQ(log, (Log{"unhighlight AX2", "highlight AX1"}));
  EXPECT_EQ(order(), (std::vector<std::string>{"BAR", "AX2", "AX1"}));
}

TEST_F(ChildWindows, OnlyTheWindowsAboveThatOverlapAreRedrawn) {
  // Raising the first: the second lies apart; the third overlaps the raised one.
  ChildWindowList::Node& raised = add("AX", 'A', 100, 100);
  add("APART", 'N', 400, 300);
  add("OVER", 'D', 150, 130);
  log.clear();
  list->cursor = &raised;
  // OVER starts at 150, 130, inside AX, which ends at 200, 150. APART starts at 400, 300 and stays
  // out of the log although it also lies above AX.
  bringChildToFront(*list);
  EXPECT_EQ(log, (Log{"unhighlight OVER", "hide OVER", "hide AX", "draw OVER", "unhighlight OVER",
                      "draw AX", "unhighlight AX", "highlight AX"}));
}

TEST_F(ChildWindows, RaisingWhileTheWindowsAreOffChangesNothing) {
  ChildWindowList::Node& lower = add("AX", 'A', 100, 100);
  add("PTS", 'N', 150, 120);
  hideChildWindows(*list);
  log.clear();
  list->cursor = &lower;
  bringChildToFront(*list);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(order(), (std::vector<std::string>{"BAR", "AX", "PTS"}));
}

TEST_F(ChildWindows, HidingGoesFromTheFrontAndShowingFromTheBackOnceEach) {
  add("ONE", 'A', 100, 100);
  add("TWO", 'N', 300, 300);
  log.clear();
  hideChildWindows(*list);
  hideChildWindows(*list);
  EXPECT_EQ(log, (Log{"hide TWO", "hide ONE"}));
  log.clear();
  showChildWindows(*list);
  showChildWindows(*list);
  // ONE lies behind and is unhighlighted after it is drawn; TWO is in front and is not.
  EXPECT_EQ(log, (Log{"draw ONE", "unhighlight ONE", "draw TWO"}));
}

TEST_F(ChildWindows, RaiseOfKindPicksTheFirstWindowOfThatKind) {
  add("PTS", 'N', 100, 100);
  add("AX", 'A', 300, 300);
  add("PTS2", 'N', 400, 400);
  // The search must start at the back: from the front it would find PTS2, which is last already.
  raiseChildOfKind(*list, 'N');
  EXPECT_EQ(list->lastNode().window->caption, "PTS");
}

}  // namespace
}  // namespace graph
