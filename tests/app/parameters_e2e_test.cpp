// The parameter form and the Param and Tech Param panels of the whole program, run headless on
// the samples opened from the command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "files/curve_record.h"
#include "tests/app/menu_script.h"
#include "tests/support/record_run.h"

namespace {

using menu_script::chooseCurveMenuItem;
using menu_script::kEnterGraph;
using menu_script::pixel;
using test_support::runProgram;
using test_support::TempFolder;

const std::string kQuit = "move 300 479\nwait 800\nkey Ctrl+X\nwait 300\n";

// Items of the curve menus, counted from "Parameters" as the first.
constexpr int kParameters = 1;
constexpr int kAxMenuEdit = 9;
constexpr int kKDepMenuEdit = 7;
constexpr int kGeneralMenuEdit = 6;

// Points at a value box long enough for the form's field scan to reach it, clicks, and types.
std::string editAt(int x, int y, const std::string& keys) {
  return "move " + std::to_string(x) + " " + std::to_string(y) +
         "\nwait 500\nclick left\nwait 150\n" + keys + "key Enter\nwait 100\n";
}
// "Ok" under the "Comentary" group of an isotherm form.
const std::string kFormOk = "move 455 327\nwait 100\nclick left\nwait 1500\n";

class ParametersRun : public ::testing::Test {
 protected:
  void SetUp() override { folder.write("mofrel.cfg", "C:\\*.ISO\r\n"); }
  test_support::ProgramRun run(const std::string& sample, const std::string& script) {
    menu_script::copySample(folder, sample, sample);
    return runProgram(folder, script, {sample});
  }
  static std::vector<std::uint8_t> bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string info(const std::string& name) const {
    return test_support::recordInfoText(folder, name);
  }
  TempFolder folder;
};

// A group's title bar is blue from its left edge; (x, y) is a pixel just inside it.
std::string groupAt(int x, int y) {
  return pixel(x + 2, y + 2, 1);
}

TEST_F(ParametersRun, TheIsothermFormStandsWhereItsGroupsBelong) {
  const auto result =
      run("STEARIC.ISO",
          kEnterGraph + chooseCurveMenuItem(kAxMenuEdit) + groupAt(10, 35) + groupAt(10, 106) +
              groupAt(10, 177) + groupAt(215, 35) + groupAt(215, 175) + groupAt(415, 35) +
              groupAt(10, 269) + pixel(566, 271, 1) +  // "Comentary" is 559 wide
              pixel(12, 20, 1) +                       // the title bar above the first group
              "move 300 440\nwait 100\nkey Esc\nwait 500\n" + pixel(12, 271, 7) + kQuit);
  EXPECT_EQ(result.status, 0) << result.errors;
}

TEST_F(ParametersRun, TheHysteresisAndDepositionFormsMoveTheCommentary) {
  const std::string leave = "move 300 470\nwait 100\nkey Esc\nwait 500\n" + kQuit;
  auto result = run("CYCLES.HYS", kEnterGraph + chooseCurveMenuItem(kGeneralMenuEdit) +
                                      groupAt(10, 292) + pixel(12, 271, 7) + leave);
  EXPECT_EQ(result.status, 0) << result.errors;
  result = run("DIPS.DPS", kEnterGraph + chooseCurveMenuItem(kKDepMenuEdit) + groupAt(10, 248) +
                               groupAt(10, 388) + leave);
  EXPECT_EQ(result.status, 0) << result.errors;
}

TEST_F(ParametersRun, AnEditedTextAndNumberAreSavedIntoTheFile) {
  const std::vector<std::uint8_t> before =
      bytes(std::filesystem::path(LBTROUGH_SAMPLES) / "STEARIC.ISO");
  std::string eraseMass = "key End\nwait 100\n";
  for (int i = 0; i < 6; ++i) eraseMass += "key Backspace\nwait 100\n";
  // "name" at (10, 58) and "M" below it: their boxes start at x 82.
  const std::string edits = editAt(120, 65, "type New \nwait 100\n") +
                            editAt(120, 88, eraseMass + "type 300\nwait 100\n") + kFormOk;
  const std::string save =
      "move 300 479\nwait 800\nkey Enter\nwait 300\nkey Up\nwait 100\n"
      "key Enter\nwait 1500\n";
  const auto result = run("STEARIC.ISO", kEnterGraph + chooseCurveMenuItem(kAxMenuEdit) + edits +
                                             save + "key Esc\nwait 300\nkey Ctrl+X\nwait 300\n");
  EXPECT_EQ(result.status, 0) << result.errors;

  const std::string json = info("STEARIC.ISO");
  EXPECT_NE(json.find("\"molarMass\": 300.0"), std::string::npos) << json;
  EXPECT_NE(json.find("\"text\": \"New Stearic acid\""), std::string::npos) << json;

  // Apart from M and the first text every byte is the one read.
  const std::vector<std::uint8_t> after = bytes(folder / "STEARIC.ISO");
  ASSERT_EQ(after.size(), before.size());
  files::CurveRecord record;
  record.kind = curve::CurveKind::ISO;
  ASSERT_EQ(files::parseCurveRecord(after, record), files::RecordProblem::none);
  files::CurveRecord old;
  old.kind = curve::CurveKind::ISO;
  ASSERT_EQ(files::parseCurveRecord(before, old), files::RecordProblem::none);
  old.header.molarMass = 300;
  old.texts[0] = "New Stearic acid";
  EXPECT_EQ(files::serializeCurveRecord(old), after);
}

// The "Param" panel at (395, 145) and, after a right click in its body, "Tech Param" at
// (380, 175) with its value box from x 452 to 560 at y 198.
const std::string kRightClickParam =
    "move 450 250\nwait 100\npress right\nwait 100\nrelease right\nwait 300\n";
const std::string kSave =
    "move 300 479\nwait 800\nkey Enter\nwait 300\nkey Up\nwait 100\nkey Enter\nwait 1500\n"
    "key Esc\nwait 300\nkey Ctrl+X\nwait 300\n";

// The pointer leaves the "Param" panel first: "Tech Param" over it is the front window then.
std::string typeTimeZero(const std::string& time) {
  std::string erase;  // the field shows t0 as 6.000000E+01
  for (int i = 0; i < 12; ++i) erase += "key Del\nwait 100\n";
  return "move 300 440\nwait 300\n" + editAt(500, 205, erase + "type " + time + "\nwait 100\n") +
         "move 300 440\nwait 500\n";
}

struct TimeZeroCase {
  std::string name;
  std::string typed;
  std::string timeZero;
  std::string troughAreaRef;
};

std::ostream& operator<<(std::ostream& out, const TimeZeroCase& c) {
  return out << c.typed;
}

class TimeZeroRun : public ParametersRun, public ::testing::WithParamInterface<TimeZeroCase> {};

// The pressure–time record holds a point every 2 s; its window shows S against time.
TEST_P(TimeZeroRun, ATypedTimeZeroIsSnappedAndSaved) {
  const TimeZeroCase& c = GetParam();
  // The panel lists S0 in a sixth row.
  const auto result =
      run("RELAX.P_T", kEnterGraph + chooseCurveMenuItem(kParameters) + pixel(470, 288, 15) +
                           kRightClickParam + groupAt(380, 175) + typeTimeZero(c.typed) + kSave);
  EXPECT_EQ(result.status, 0) << result.errors;
  const std::string json = info("RELAX.P_T");
  EXPECT_NE(json.find("\"timeZero\": " + c.timeZero), std::string::npos) << json;
  EXPECT_NE(json.find("\"troughAreaRef\": " + c.troughAreaRef), std::string::npos) << json;
  EXPECT_NE(json.find("\"pressureRef\": 30.0"), std::string::npos) << "the window shows no Π";
}

INSTANTIATE_TEST_SUITE_P(Times, TimeZeroRun,
                         ::testing::Values(TimeZeroCase{"BetweenTwoPoints", "5", "6.0", "290.0"},
                                           TimeZeroCase{"BeyondTheLastPoint", "5000", "5000.0",
                                                        "200.0"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ParametersRun, OnAnIsothermWindowTheParamPanelOpensNoTechParam) {
  // Five rows: nothing stands where a sixth would show its value box.
  const auto result =
      run("STEARIC.ISO", kEnterGraph + chooseCurveMenuItem(kParameters) + groupAt(395, 145) +
                             pixel(470, 265, 15) + pixel(470, 288, 3) + kRightClickParam +
                             pixel(386, 186, 3) + kQuit);
  EXPECT_EQ(result.status, 0) << result.errors;
}

}  // namespace
