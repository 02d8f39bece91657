// t0 typed into "Tech Param": snapped to the first recorded point at or after it, the
// reference of the relative axis taken from that point; and the rows of the "Param" panel.
#include "parameters/tech_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph/graph_session.h"
#include "graph/quantity_choice.h"
#include "graph/quantity_functions.h"
#include "parameters/param_panel.h"
#include "tests/parameters/parameter_form_fixture.h"

namespace parameters {
namespace {

using graph::Axis;
using graph::QuantityChoice;

// A deposition run: S falls from 200 by 10 cm² every 5 s, starting at t = 0.
std::vector<curve::PointValues> depositionPoints() {
  // Point i has t = 5i, S = 200 - 10i and pressure 30 + i. Point 3, for example, is t = 15, S =
  // 170, pressure 33, and the last point is t = 45, S = 110. The expected values in the tests
  // below follow from this.
  std::vector<curve::PointValues> points;
  for (int i = 0; i < 10; ++i) {
    curve::PointValues p;
    p.time = 5.0f * static_cast<float>(i);
    p.troughArea = 200 - 10.0f * static_cast<float>(i);
    p.pressure = 30 + static_cast<float>(i);
    p.area = 50;
    points.push_back(p);
  }
  return points;
}

class TimeZero : public parameters_test::ParameterFormTest {
 protected:
  // Both references start at 1, a value no recorded S or pressure has, so a test can tell a
  // reference that was taken from one left alone.
  curve::Curve& openRun() {
    curve::Curve& c = open("C:\\DATA\\RUN.DPS", depositionPoints());
    c.header.troughAreaRef = 1;
    c.header.pressureRef = 1;
    return c;
  }
};

// 12 lies between points 2 (t = 10) and 3 (t = 15). The later one is taken, so S0 becomes 200 - 30
// = 170.
TEST_F(TimeZero, BetweenTwoRecordedTimesSnapsToTheLaterAndMakesSOverS0OneThere) {
  curve::Curve& c = openRun();
  graph::chooseQuantity(Axis::y, QuantityChoice::relativeTroughArea);
  takeTimeZero(c, *graph::currentWindow(), 12);
  EXPECT_EQ(c.header.timeZero, 15);
  EXPECT_EQ(c.header.troughAreaRef, 170);
  EXPECT_EQ(c.header.pressureRef, 1) << "the window shows no pressure";
  // The transform is given S alone and takes S0 from the curve's header, so 170 / 170 = 1 shows
  // that the new reference is in use.
  EXPECT_FLOAT_EQ(graph::troughAreaRatioTransform(170), 1.0f);
}

// 10 is itself a recorded time, so it stays as it is and does not move on to 15. Point 2 supplies
// the pressure 30 + 2 = 32, and S0 keeps its 1 because this window shows no trough area.
TEST_F(TimeZero, OnAPressureTimeWindowTheReferencePressureIsTaken) {
  curve::Curve& c = openRun();
  graph::chooseQuantity(Axis::y, QuantityChoice::pressure);
  takeTimeZero(c, *graph::currentWindow(), 10);
  EXPECT_EQ(c.header.timeZero, 10);
  EXPECT_EQ(c.header.pressureRef, 32);
  EXPECT_EQ(c.header.troughAreaRef, 1);
}

TEST_F(TimeZero, BeyondTheLastTimeStaysAsTypedWithTheReferencesUnchanged) {
  curve::Curve& c = openRun();
  // The run ends at t = 45, so no point lies at or after 99.5. The search must then leave the
  // curve's cursor block where it was, besides keeping both references.
  curve::PointBlock* const cursor = c.cursorBlock;
  takeTimeZero(c, *graph::currentWindow(), 99.5f);
  EXPECT_EQ(c.header.timeZero, 99.5f);
  EXPECT_EQ(c.header.troughAreaRef, 1);
  EXPECT_EQ(c.cursorBlock, cursor);
}

TEST_F(TimeZero, TheTechPanelShowsT0InTheExponentFormat) {
  curve::Curve& c = openRun();
  c.header.timeZero = 15;
  const std::unique_ptr<ui::FieldGroup> panel = makeTechPanel(c);
  EXPECT_EQ(panel->caption, "Tech Param");
  EXPECT_EQ(panel->kindCode, 'K');
  EXPECT_EQ(panel->first().caption, "Time0, s");
  EXPECT_EQ(panel->first().valueText, "1.500000E+01");
}

// Takes the same input as the direct call with 12, but through the mouse and keyboard, and so
// expects the same 15 and 170. The script must be installed before the panel's pointer handler
// runs, since that handler consumes it.
TEST_F(TimeZero, TypingIntoTheTechPanelSnapsT0RefitsAndAsksForARedraw) {
  curve::Curve& c = openRun();
  graph::chooseQuantity(Axis::y, QuantityChoice::relativeTroughArea);
  // Cleared first, so that the flag found set at the end comes from the typing and not from
  // choosing the quantity.
  graph::session().redrawRequested = false;
  // The field's value box runs from x 452 to 560 at y 198.
  test_support::installScript(
      "move 500 205\nwait 50\nclick left\nwait 150\ntype 12\nwait 100\nkey Enter\n"
      "wait 100\nmove 300 440\nwait 50\n");
  const std::unique_ptr<ui::FieldGroup> panel = makeTechPanel(c);
  panel->draw();
  // The field starts with the formatted t0; emptying it leaves the typed characters as its whole
  // text.
  panel->first().valueText.clear();
  ui::delayMs(30);
  techPanelPointer(*panel);
  EXPECT_EQ(c.header.timeZero, 15);
  EXPECT_EQ(c.header.troughAreaRef, 170);
  EXPECT_EQ(panel->first().valueText, "12") << "the text as typed, not the snapped time";
  EXPECT_TRUE(graph::session().redrawRequested);
  // The view is fitted to S/S0 with the new S0: from the smallest ratio 110/170 up to 1.
  EXPECT_LE(graph::session().viewRange.yMin, 110.0f / 170);
  // The smallest ratio is 110 / 170, about 0.65. With the old S0 of 1 the ratios would run from
  // 110 to 200, far outside these limits, so they show that the fit came after the new reference
  // was stored.
  EXPECT_GT(graph::session().viewRange.yMin, 0.4f);
  EXPECT_GE(graph::session().viewRange.yMax, 1);
  EXPECT_LT(graph::session().viewRange.yMax, 2);
}

// The quantities on a window's two axes and the captions its "Param" panel must then have, in
// order.
struct PanelCase {
  std::string name;
  QuantityChoice x;
  QuantityChoice y;
  std::vector<std::string> labels;
};

std::ostream& operator<<(std::ostream& out, const PanelCase& c) {
  return out << c.name;
}

// Inherits openRun() from TimeZero and adds the parameter, so the rows are tested on the same run.
class ParamPanelRows : public TimeZero, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(ParamPanelRows, ListReferencesOnlyForTimeWindows) {
  curve::Curve& c = openRun();
  // Both axes are chosen before the panel is made, because its rows depend on the window's
  // quantities at that moment.
  graph::chooseQuantity(Axis::x, GetParam().x);
  graph::chooseQuantity(Axis::y, GetParam().y);
  const std::unique_ptr<ui::FieldGroup> panel = makeParamPanel(c, *graph::currentWindow(), "DATA");
  std::vector<std::string> labels;
  for (const auto& f : panel->fields()) labels.push_back(f->caption);
  // Comparing whole vectors also catches a surplus row or a changed order.
  EXPECT_EQ(labels, GetParam().labels);
  EXPECT_EQ(panel->first().valueText, "DATA");
}

// The rows every window gets. Being defined above the cases in the same source file, the list is
// initialised before they use it.
const std::vector<std::string> kCommon = {">", "M", "v1", "Cv", "N"};

// Returns a copy of the common rows with the extra ones at the end, where the panel puts its
// reference row; kCommon itself stays unchanged.
std::vector<std::string> with(std::vector<std::string> extra) {
  std::vector<std::string> labels = kCommon;
  labels.insert(labels.end(), extra.begin(), extra.end());
  return labels;
}

// A reference row needs time on the x axis: pressure against area, or against trough area, gets
// the common rows alone, although the same quantities have references in a time window.
INSTANTIATE_TEST_SUITE_P(
    Windows, ParamPanelRows,
    ::testing::Values(PanelCase{"Isotherm", QuantityChoice::area, QuantityChoice::pressure,
                                kCommon},
                      PanelCase{"RelativeTroughAreaOverTime", QuantityChoice::time,
                                QuantityChoice::relativeTroughArea, with({"S0,cm\xFD"})},
                      PanelCase{"PressureOverTime", QuantityChoice::time, QuantityChoice::pressure,
                                with({"Pi0,mN/m"})},
                      PanelCase{"TroughAreaAgainstPressure", QuantityChoice::troughArea,
                                QuantityChoice::pressure, kCommon}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace parameters
