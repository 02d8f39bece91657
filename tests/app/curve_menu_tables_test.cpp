// Which curve menu a window gets, and where a right click anchors it.
#include <gtest/gtest.h>

#include <string>

#include "app/curve_menu_definitions.h"

namespace graph {
namespace {

using app::curveMenuAnchor;
using app::curveMenuDefinition;
using app::CurveMenuKind;
using app::curveMenuKindOf;
using Q = QuantityCode;

// One window to classify: the quantities on its x and y axes, the path of its curve's file, and
// the menu kind that must come out.
struct ChoiceCase {
  Q x;
  Q y;
  std::string fileName;
  CurveMenuKind kind;
};

// Axes are matched in order, so pressure over area gives the Ax menu but area over pressure the
// general one. The extension counts only for trough area over time, where .DPS in either letter
// case gives the K dep menu.
TEST(CurveMenuChoice, TheWindowsAxesAndTheCurvesExtensionChooseTheMenu) {
  const ChoiceCase cases[] = {
      {Q::area, Q::pressure, "C:\\DATA\\STEARIC.ISO", CurveMenuKind::ax},
      // An isotherm view of a deposition run still offers the isotherm analyses.
      {Q::area, Q::pressure, "C:\\DATA\\RUN.DPS", CurveMenuKind::ax},
      {Q::pressure, Q::pressureArea, "C:\\DATA\\STEARIC.ISO", CurveMenuKind::am},
      {Q::time, Q::troughArea, "C:\\DATA\\RUN.DPS", CurveMenuKind::kDep},
      {Q::time, Q::troughArea, "C:\\DATA\\run.dps", CurveMenuKind::kDep},
      {Q::time, Q::troughArea, "C:\\DATA\\RELAX.P_T", CurveMenuKind::general},
      {Q::time, Q::troughArea, "C:\\DATA\\LOOP.HYS", CurveMenuKind::general},
      // ".DPS" in a folder name does not make an isotherm a deposition run.
      {Q::time, Q::troughArea, "C:\\X.DPS\\STEARIC.ISO", CurveMenuKind::general},
      {Q::pressure, Q::area, "C:\\DATA\\STEARIC.ISO", CurveMenuKind::general},
      {Q::troughArea, Q::time, "C:\\DATA\\RUN.DPS", CurveMenuKind::general},
  };
  for (const ChoiceCase& c : cases) {
    // Several rows share a path and differ only in their axes, so the name in a failure message
    // has to be read together with the two kinds printed.
    EXPECT_EQ(curveMenuKindOf(c.x, c.y, c.fileName), c.kind) << c.fileName;
  }
}

TEST(CurveMenuChoice, EveryMenuHasTheCommonCommandsAroundItsAnalyses) {
  // Copies the used captions into strings, so that the comparisons below check their order and
  // number as well as their text.
  const auto captions = [](CurveMenuKind kind) {
    const auto inUse = curveMenuDefinition(kind).inUse();
    return std::vector<std::string>(inUse.begin(), inUse.end());
  };
  using V = std::vector<std::string>;
  // Three analyses make ten items here; the K dep and Am menus have one each and so eight, the
  // general menu none and so seven. The anchor test below relies on these counts.
  EXPECT_EQ(captions(CurveMenuKind::ax), (V{"Parameters", "Load", "Calc Ax", "Collapse", "Points",
                                            "Close Curve", "Close Win", "Line", "Edit", "pcx"}));
  EXPECT_EQ(captions(CurveMenuKind::kDep),
            (V{"Parameters", "Load", "K dep", "Close Curve", "Close Win", "Line", "Edit", "pcx"}));
  EXPECT_EQ(captions(CurveMenuKind::am), (V{"Parameters", "Load", "Calc Am", "Close Curve",
                                            "Close Win", "Line", "Edit", "pcx"}));
  EXPECT_EQ(captions(CurveMenuKind::general),
            (V{"Parameters", "Load", "Close Curve", "Close Win", "Line", "Edit", "pcx"}));
}

// A right click at (px, py) and the point from which the menu must then hang upwards.
struct AnchorCase {
  CurveMenuKind kind;
  int px;
  int py;
  MenuAnchor anchor;
};

TEST(CurveMenuPlacement, TheMenuStaysOnTheScreenNearTheRightAndTopEdges) {
  // The widest caption, "Close Curve", is 11 × 8 + 12 = 100 pixels wide.
  const AnchorCase cases[] = {
      {CurveMenuKind::ax, 300, 400, {300, 400}},
      {CurveMenuKind::ax, 539, 400, {539, 400}},
      {CurveMenuKind::ax, 540, 400, {539, 400}},
      {CurveMenuKind::ax, 630, 400, {539, 400}},
      // Ten items need 250 rows above the anchor, seven need 175.
      {CurveMenuKind::ax, 300, 100, {300, 250}},
      {CurveMenuKind::general, 300, 100, {300, 175}},
      {CurveMenuKind::general, 300, 175, {300, 175}},
      {CurveMenuKind::kDep, 635, 5, {539, 200}},
  };
  for (const AnchorCase& c : cases) {
    // With 639 as the right limit, the largest x is 639 - 100 = 539. The smallest y is 25 rows per
    // item, so K dep's eight items move a click at (635, 5) to (539, 200).
    EXPECT_EQ(curveMenuAnchor(curveMenuDefinition(c.kind), c.px, c.py, 639), c.anchor)
        << c.px << ", " << c.py;
  }
}

}  // namespace
}  // namespace graph
