// The results tables and markers of the whole program on records made here: a stroke's typed
// substrate area saved and read back, the show toggle, and markers that leave nothing behind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/menu_script.h"
#include "tests/support/curve_files.h"
#include "tests/support/record_run.h"

namespace {

using curve::PointValues;
using menu_script::chooseCurveMenuItem;
using menu_script::kEndPicks;
using menu_script::kEnterGraph;
using menu_script::kSaveFromBar;
using menu_script::pixel;
using nlohmann::json;
using test_support::TempFolder;

// A deposition run over 0 … 1000 s whose trough area falls from 200 to 0 cm², shown over
// columns 50 … 635 and rows 461 … 4, with one stored downstroke on a substrate of 2.5 cm².
void writeRun(const TempFolder& folder, const std::string& name, float time2, float area2,
              float timeZero = 1) {
  std::vector<PointValues> points;
  for (int i = 0; i <= 1000; ++i) {
    const float t = static_cast<float>(i);
    points.push_back({0, 30, t, 200 - 0.2f * t, 20});
  }
  test_support::writeCurveFile(folder, name, curve::CurveKind::DPS, points, [&](curve::Curve& c) {
    c.header.substrateSize = 2.5f;
    c.header.timeZero = timeZero;
    c.header.troughAreaRef = 200;
    analysis::ResultEntry& stroke = c.depositionList->first();
    stroke.time1 = 200;
    stroke.point1Y = 160;
    stroke.time2 = time2;
    stroke.point2Y = area2;
    stroke.substrateArea = 2.5f;
    stroke.holdsResult = true;
  });
}

class TablesRun : public test_support::RecordRun {
 protected:
  TablesRun() : RecordRun("C:\\*.DPS") {}
};

// "K dep" is the third item of a deposition run's curve menu.
const std::string kKdep = chooseCurveMenuItem(3);
const std::string kQuit = "key Ctrl+X\nwait 300\n";
// The pointer rests in the plot, off the table, so that both readouts show the same values.
const std::string kRest = "move 320 300\nwait 200\n";

// The table "Calculation Kdep" stands at (315, 150): row 1's cells at y 194, its "N°" cell
// at x 332 and its Ssub cell at x 540.
TEST_F(TablesRun, TypingSsubFiveGivesKdepHalfAndTheRowComesBackAfterSaving) {
  writeRun(folder, "RUN.DPS", 212.5f, 157.5f);
  std::string clear;
  for (int i = 0; i < 8; ++i) clear += "key Del\nwait 50\n";
  const std::string edited = (folder / "edited.png").string();
  auto result = run(kEnterGraph + kKdep + kEndPicks +
                        "move 540 194\nwait 100\nclick left\n"
                        "wait 300\n" +
                        clear + "type 5.0\nwait 100\nkey Enter\nwait 300\n" + kRest + "shot " +
                        edited + "\n" + kSaveFromBar + kQuit,
                    "RUN.DPS");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("RUN.DPS")["results"]["depositionList"];
  ASSERT_EQ(saved.size(), 1u) << saved;
  EXPECT_EQ(saved[0]["substrateArea"], 5);
  EXPECT_EQ(saved[0]["areaChange"], 2.5);
  EXPECT_EQ(saved[0]["transferRatio"], 0.5);

  const std::string reopened = (folder / "reopened.png").string();
  result =
      run(kEnterGraph + kKdep + kEndPicks + kRest + "shot " + reopened + "\n" + kQuit, "RUN.DPS");
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(folder.read("edited.png") == folder.read("reopened.png"))
      << "the reopened record shows the same table row and markers";
}

// Row 1's markers stand at 200 s (S 160) and 212.5 s (S 157.5): the arrow of the first at
// (172, 95).
TEST_F(TablesRun, TheShowToggleHidesARowsMarkersAndTheChoiceStaysWithTheCurve) {
  writeRun(folder, "RUN.DPS", 400, 120);
  const auto result =
      run(kEnterGraph + pixel(172, 95, 0) + kKdep + kEndPicks + "move 332 194\nwait 100\n" +
              "click left\nwait 300\n" + kRest + pixel(172, 95, 3) + pixel(289, 187, 3) +
              // closed and opened again, the table keeps the row hidden
              "move 400 158\nwait 100\nclick right\nwait 300\n" + kKdep + kEndPicks + kRest +
              pixel(172, 95, 3) + kSaveFromBar + kQuit,
          "RUN.DPS");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("RUN.DPS")["results"]["depositionList"];
  ASSERT_EQ(saved.size(), 1u) << "a hidden result is still a result";
  EXPECT_EQ(saved[0]["time2"], 400);
}

// The right button held in the plot shows the whole automatic range: the window is redrawn.
const std::string kRedraw =
    "move 100 400\nwait 50\npress right\nwait 300\nrelease right\nwait 300\n";

// After a drag, a table move, a zoom and back and the table's close, a redraw gives the screen
// a fresh open of the saved record gives.
TEST_F(TablesRun, MarkersLeaveNothingBehind) {
  writeRun(folder, "RUN.DPS", 400, 120);
  const std::string worked = (folder / "worked.png").string();
  auto result =
      run(kEnterGraph + kKdep + kEndPicks +
              // the stroke's end from 400 s to the column of about 600 s
              "move 287 187\nwait 100\npress left\nwait 100\nmove 400 187\nwait 100\n"
              "release left\nwait 300\n"
              // the table by its title bar
              "move 335 158\nwait 100\npress left\nwait 50\nmove 336 159\nwait 50\n"
              "move 200 300\nwait 50\nrelease left\nwait 300\n"
              // a zoom and back
              "move 60 60\nwait 50\npress left\nwait 50\nmove 560 250\nwait 50\nrelease left\n"
              "wait 300\npress right\nwait 300\nrelease right\nwait 300\n"
              // the table closed
              "move 200 300\nwait 100\nclick right\nwait 300\n" +
              kRedraw + kRest + "shot " + worked + "\n" + kSaveFromBar + kQuit,
          "RUN.DPS");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("RUN.DPS")["results"]["depositionList"];
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_NEAR(saved[0]["time2"].get<double>(), 600, 3) << "the drag moved the stroke's end";

  const std::string fresh = (folder / "fresh.png").string();
  result = run(kEnterGraph + kRedraw + kRest + "shot " + fresh + "\n" + kQuit, "RUN.DPS");
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(folder.read("worked.png") == folder.read("fresh.png"));
}

// The y axis's quantity menu from the top-left corner: "S/So" is its top item.
const std::string kRelativeArea =
    "move 20 10\nwait 50\nclick left\nwait 500\nmove 12 21\nwait 50\nclick left\nwait 1500\n";

// With t0 = 100 s the curve is plotted at t − 100 over 0 … 900 s: the stored stroke from 200
// to 400 s has its arrows at (112, 95) and (230, 187), on the curve, not at 200 and 400 s.
// Dragged to the column of 424 s counted from t0, the stroke's end is stored at its recorded
// time, 524 s; a stroke picked there is stored at recorded times too, where S = 200 − 0.2·t.
TEST_F(TablesRun, OnTheSOverS0AxisStrokeMarkersStandOnTheCurveCountedFromT0) {
  writeRun(folder, "RUN.DPS", 400, 120, 100);
  const auto result =
      run(kEnterGraph + kRelativeArea + kRest + pixel(112, 95, 0) + pixel(175, 96, 3) +
              pixel(230, 187, 0) + kKdep +
              "move 400 300\nwait 100\nclick left\nwait 300\nmove 450 300\nwait 100\n"
              "click left\nwait 300\n" +
              kEndPicks +
              "move 232 187\nwait 100\npress left\nwait 100\nmove 297 187\nwait 100\n"
              "release left\nwait 300\n" +
              kSaveFromBar + kQuit,
          "RUN.DPS");
  ASSERT_EQ(result.status, 0) << result.errors;
  const json saved = info("RUN.DPS")["results"]["depositionList"];
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0]["time1"], 200);
  EXPECT_EQ(saved[0]["time2"], 524);
  for (const json& stroke : saved) {
    EXPECT_FLOAT_EQ(stroke["point1Y"].get<float>(), 200 - 0.2f * stroke["time1"].get<float>());
    EXPECT_FLOAT_EQ(stroke["point2Y"].get<float>(), 200 - 0.2f * stroke["time2"].get<float>());
  }
}

}  // namespace
