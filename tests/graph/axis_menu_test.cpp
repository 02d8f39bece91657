// The axis quantity menu run in process on scripted input: choosing by click and by key,
// Esc, a click beside the menu, the menus of other curve kinds, and the corner press of the
// graph interaction that opens it.
#include "graph/axis_menu.h"

#include <gtest/gtest.h>

#include "app/program.h"

#include <optional>
#include <string>
#include <vector>

#include "app/graph_interaction.h"
#include "curve/axis_step.h"
#include "documents/curve_panels.h"
#include "graph/curve_screen.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "graph/window_redraw.h"
#include "graph/window_switching.h"
#include "tests/support/curve_builder.h"
#include "tests/support/script_machine.h"
#include "ui/drawing.h"
#include "ui/field_group.h"
#include "ui/input.h"

namespace graph {
namespace {

// A point at area a, pressure p, trough area s and time t.
curve::PointValues point(float a, float p, float s, float t) {
  curve::PointValues values;
  values.area = a;
  values.pressure = p;
  values.troughArea = s;
  values.time = t;
  values.temperature = 20;
  return values;
}

const std::vector<curve::PointValues> kFirst = {point(90, 0, 250, 0), point(20, 45, 150, 100)};
const std::vector<curve::PointValues> kSecond = {point(80, 0, 300, 0), point(10, 40, 120, 60)};

// A marker put on the plot: a redraw paints it over.
constexpr int kMarkX = 301;
constexpr int kMarkY = 201;
constexpr int kMarkColour = 9;

// Where a pull-down item lies: its top row and a point inside it.
int itemTop(int anchorY, int index) {
  return anchorY - 22 - 21 * index;
}
std::string clickItem(int anchorX, int anchorY, int index) {
  return "move " + std::to_string(anchorX + 6) + " " + std::to_string(itemTop(anchorY, index) + 6) +
         "\nwait 50\nclick left\nwait 100\n";
}

class AxisMenu : public ::testing::Test {
 protected:
  // Every shared part of the screens, fresh for each test.
  std::optional<app::Program> program_;
  void SetUp() override { program_.emplace(); }
  void TearDown() override { disposeWindowList(); }

  // A window of the path's kind with two curves read into it, the second current, drawn with
  // the plot marked; the script then runs the menu of the axis.
  void open(const std::string& path, const std::string& secondPath) {
    backend = &test_support::installScript("wait 1\n");
    addCurve(path, kFirst, true);
    addCurve(secondPath, kSecond, false);
  }
  void choose(Axis axis, const std::string& script) {
    backend = &test_support::installScript("move 300 200\nwait 100\n" + script);
    redrawCurrentWindow();
    test_support::screen().putPixel(kMarkX, kMarkY, kMarkColour);
    ui::showPointer(ui::mouseState());
    chooseQuantity(axis);
  }

  static void addCurve(const std::string& path, const std::vector<curve::PointValues>& points,
                       bool newWindow) {
    graph::session().currentPath = path;
    curve::Curve& curve = newWindow ? newWindowWithCurve() : appendCurve(*currentWindow());
    curve.fileName = path;
    curve.header.troughAreaRef = 200;
    test_support::fillPoints(curve, points, currentWindow()->xQuantity, currentWindow()->yQuantity);
    documents::buildCurvePanels(curve);
  }

  static std::vector<std::string> labels(const curve::Curve& curve) {
    const ui::FieldGroup& bar = childWindowsOf(curve)->quantityBar();
    return {bar.first().caption, bar.last().caption};
  }
  static std::vector<curve::Curve*> curves() {
    std::vector<curve::Curve*> all;
    for (curve::Curve* c = currentWindow()->firstCurve.get(); c != nullptr; c = c->nextCurve.get())
      all.push_back(c);
    return all;
  }
  int at(int x, int y) const { return test_support::screen().page(0)[y * 640 + x]; }
  bool markerStays() const { return at(kMarkX, kMarkY) == kMarkColour; }

  platform::ScriptBackend* backend = nullptr;
};

TEST_F(AxisMenu, AClickedCaptionInstallsTheQuantityOverAllCurvesAndRelabelsEveryBar) {
  open("C:\\T\\ONE.ISO", "C:\\T\\TWO.ISO");
  curve::Curve* current = currentCurve();
  choose(Axis::x, clickItem(589, 459, 2));
  const GraphWindow& window = *currentWindow();
  EXPECT_EQ(window.xQuantity, QuantityCode::troughArea);
  EXPECT_EQ(window.yQuantity, QuantityCode::pressure);
  for (curve::Curve* each : curves()) {
    EXPECT_EQ(each->firstBlock->xColumn, each->firstBlock->troughArea.data());
    EXPECT_EQ(labels(*each), (std::vector<std::string>{"S", "\x14"}));
  }
  // S 120 … 300 over both curves; the shown range keeps the first curve's 150 … 250.
  const curve::AxisFit all =
      *curve::fitXRange(300, 120, curve::QuantityCode::troughArea, 's', session().plotWidth);
  const curve::AxisFit first =
      *curve::fitXRange(250, 150, curve::QuantityCode::troughArea, 's', session().plotWidth);
  EXPECT_EQ(session().viewRange.xMin, all.minimum);
  EXPECT_EQ(session().viewRange.xMax, all.maximum);
  EXPECT_EQ(window.autoRange.xMax, all.maximum);
  EXPECT_EQ(window.shownRange.xMin, first.minimum);
  EXPECT_EQ(currentCurve(), current);
  EXPECT_FALSE(markerStays()) << "the window was redrawn";
}

TEST_F(AxisMenu, UpMovesTheHighlightAndEnterChoosesIt) {
  open("C:\\T\\ONE.ISO", "C:\\T\\TWO.ISO");
  // The menu opens with "A" highlighted in the top-left corner.
  choose(Axis::y, "pixel 10 " + std::to_string(itemTop(160, 0) + 8) + " 1\n" +
                      "key Up\nwait 50\nkey Up\nwait 50\npixel 10 " +
                      std::to_string(itemTop(160, 2) + 8) + " 1\nkey Enter\nwait 100\n");
  EXPECT_EQ(currentWindow()->yQuantity, QuantityCode::troughArea);
  EXPECT_EQ(currentWindow()->xQuantity, QuantityCode::area);
  EXPECT_EQ(labels(*currentCurve()), (std::vector<std::string>{"A", "S"}));
  EXPECT_EQ(session().viewRange.yMax,
            curve::fitYRange(300, 120, curve::QuantityCode::troughArea, 's', session().plotHeight)
                ->maximum);
}

TEST_F(AxisMenu, EscRedrawsWithTheQuantitiesUnchangedAndAClickBesideTheMenuDoesNothing) {
  const struct {
    const char* script;
    bool redrawn;
  } cases[] = {
      {"key Esc\nwait 100\n", true},
      {"move 300 300\nwait 50\nclick left\nwait 100\n", false},
      // A key while the left button is held drops the menu like a click beside it.
      {"move 300 300\nwait 50\nkey a\npress left\nwait 100\nrelease left\nwait 50\n", false},
  };
  for (const auto& c : cases) {
    disposeWindowList();
    disposeWindowList();
    open("C:\\T\\ONE.ISO", "C:\\T\\TWO.ISO");
    const AxisRange before = session().viewRange;
    choose(Axis::y, c.script);
    EXPECT_EQ(currentWindow()->yQuantity, QuantityCode::pressure) << c.script;
    EXPECT_EQ(session().viewRange, before) << c.script;
    EXPECT_EQ(markerStays(), !c.redrawn) << c.script;
    EXPECT_EQ(at(10, itemTop(160, 0) + 8), platform::kLightGrey) << "the menu is gone";
  }
}

TEST_F(AxisMenu, SOverSoOnADepositionWindowBindsTheTroughAreaAndFitsFromTheSmallestRatioToOne) {
  open("C:\\T\\GLASS.DPS", "C:\\T\\STEP.DPS");
  choose(Axis::x, clickItem(589, 459, 7));
  const GraphWindow& window = *currentWindow();
  EXPECT_EQ(window.xQuantity, QuantityCode::troughArea);
  EXPECT_TRUE(window.xRelative);
  for (curve::Curve* each : curves()) {
    EXPECT_EQ(each->firstBlock->xColumn, each->firstBlock->troughArea.data());
    EXPECT_EQ(labels(*each), (std::vector<std::string>{"S/So", "S"}));
  }
  // The smallest S of the curves is 120 against S0 = 200.
  const curve::AxisFit ratio =
      *curve::fitXRange(1, 0.6f, curve::QuantityCode::troughArea, 's', session().plotWidth);
  EXPECT_EQ(session().viewRange.xMin, ratio.minimum);
  EXPECT_EQ(session().viewRange.xMax, ratio.maximum);
}

TEST_F(AxisMenu, APressureTimeCurvesYMenuOpensAtRow152WithFourCaptions) {
  open("C:\\T\\RELAX.P_T", "C:\\T\\HOLD.P_T");
  // Four Ups come round to "A" again.
  std::string keys = "pixel 10 " + std::to_string(itemTop(152, 0) + 8) + " 1\n";
  for (int i = 0; i < 4; ++i) keys += "key Up\nwait 50\n";
  choose(Axis::y, keys + "key Enter\nwait 100\n");
  EXPECT_EQ(currentWindow()->yQuantity, QuantityCode::area);
  EXPECT_EQ(labels(*currentCurve()), (std::vector<std::string>{"T", "A"}));
}

// The x menu lies over the plot; the button that chose "S" is held a while, and its release
// is no click there.
TEST_F(AxisMenu, ThePressInTheCornerOpensTheMenuAndTheChoosingClickStaysOutOfThePlot) {
  open("C:\\T\\ONE.ISO", "C:\\T\\TWO.ISO");
  curve::Curve* current = currentCurve();
  backend = &test_support::installScript(
      "move 600 470\nwait 100\nclick left\nwait 200\nmove 595 " +
      std::to_string(itemTop(459, 2) + 6) +
      "\nwait 50\npress left\nwait 300\nrelease left\nwait 200\nmove 300 479\nwait 100\n");
  redrawCurrentWindow();
  ui::showPointer(ui::mouseState());
  app::runGraphInteraction();
  EXPECT_EQ(currentWindow()->xQuantity, QuantityCode::troughArea);
  EXPECT_EQ(currentCurve(), current) << "no click reached the plot";
  EXPECT_EQ(session().viewRange.xMin,
            curve::fitXRange(300, 120, curve::QuantityCode::troughArea, 's', session().plotWidth)
                ->minimum);
}

}  // namespace
}  // namespace graph
