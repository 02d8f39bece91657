#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <numbers>

#include "tests/support/curve_files.h"
#include "tests/support/print_case.h"
#include "tests/support/program_run.h"

namespace {

using curve::CurveKind;
using curve::PointValues;
using test_support::runProgram;
using test_support::TempFolder;

std::string pixel(int x, int y, int colour) {
  return "pixel " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(colour) +
         "\n";
}

// An isotherm whose axes fit to A 20 … 100 and Π 0 … 50: A = 60 and Π = 12.5 lie at (342, 347).
std::vector<PointValues> isotherm() {
  std::vector<PointValues> points;
  for (const auto& [a, p] : {std::pair{100.0f, 0.0f}, {80, 5}, {60, 12.5f}, {40, 25}, {20, 50}}) {
    PointValues point;
    point.area = a;
    point.pressure = p;
    point.troughArea = 3 * a;
    points.push_back(point);
  }
  return points;
}

// A deposition run over 0 … 600 s whose trough area swings between 100 and 200 cm²; the axes
// fit to exactly that, and the point at 300 s, 150 cm², lies at (342, 233).
std::vector<PointValues> depositionRun() {
  std::vector<PointValues> points;
  for (int t = 0; t <= 600; t += 5) {
    PointValues point;
    point.time = static_cast<float>(t);
    point.troughArea = static_cast<float>(150 + 50 * std::sin(2 * std::numbers::pi * t / 600));
    point.area = 50;
    point.pressure = 30;
    points.push_back(point);
  }
  return points;
}

// What every graph window shows: plot, margins, white edges, frame and a dotted grid line.
std::string windowChecks() {
  std::string checks;
  for (const auto& [x, y, colour] : std::vector<std::tuple<int, int, int>>{{100, 30, 3},
                                                                           {20, 200, 7},
                                                                           {638, 200, 7},
                                                                           {300, 2, 7},
                                                                           {0, 200, 15},
                                                                           {300, 0, 15},
                                                                           {300, 462, 15},
                                                                           {637, 200, 15},
                                                                           {50, 300, 8},
                                                                           {635, 300, 8},
                                                                           {300, 4, 8},
                                                                           {300, 461, 8},
                                                                           {342, 300, 8},
                                                                           {342, 298, 3}}) {
    checks += pixel(x, y, colour);
  }
  return checks;
}

class Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("mofrel.cfg", "*\r\n");
    test_support::writeCurveFile(folder, "ISO1.ISO", CurveKind::ISO, isotherm());
    test_support::writeCurveFile(folder, "DEP1.DPS", CurveKind::DPS, depositionRun());
  }
  TempFolder folder;
};

TEST_F(Folder, FilesOnTheCommandLineOpenAsWindowsAndTheLastIsShown) {
  const auto run = runProgram(
      folder, "wait 300\n" + windowChecks() + pixel(342, 233, 14) + "shot dps.png\nkey Ctrl+X\n",
      {"ISO1.ISO", "DEP1.DPS"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(folder.exists("dps.png"));
}

TEST_F(Folder, AnIsothermIsShownAgainstArea) {
  const auto run = runProgram(
      folder, "wait 300\n" + windowChecks() + pixel(342, 347, 14) + "shot iso.png\nkey Ctrl+X\n",
      {"DEP1.DPS", (folder / "ISO1.ISO").string()});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(folder.exists("iso.png"));
}

// A pixel of the grey frame of the notice box that shows text.
std::string noticeUp(const std::string& text) {
  const int characters = static_cast<int>(text.size());
  return pixel(319 - (8 * characters + 12) / 2 + 2, 238, 7);
}

struct UnreadableCase {
  const char* name;
  const char* content;  // none: the file is missing
  bool pipe = false;    // a pipe named like a record, which nothing writes into
};

class UnreadableFile : public Folder, public ::testing::WithParamInterface<UnreadableCase> {};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
  test_support::printCase(c.name, os);
}

TEST_P(UnreadableFile, GetsItsNoticeAndTheNextFileOpens) {
  if (GetParam().content != nullptr) folder.write("BAD.ISO", GetParam().content);
  if (GetParam().pipe) {
    ASSERT_EQ(::mkfifo((folder / "BAD.ISO").c_str(), 0600), 0);
  }
  // The notice's grey title strip lies across the middle of the screen whatever its text.
  const auto run = runProgram(folder,
                              "wait 300\n" + pixel(319, 234, 7) + pixel(342, 347, 0) +
                                  "key Enter\nwait 300\n" + pixel(342, 347, 14) + "key Ctrl+X\n",
                              {"BAD.ISO", "ISO1.ISO"});
  EXPECT_EQ(run.status, 0) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableFile,
                         ::testing::Values(UnreadableCase{"missing", nullptr},
                                           UnreadableCase{"shorterThanItsHeader", "12345"},
                                           UnreadableCase{"pipe", nullptr, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Folder, AFileOfAnotherKindSoundsTheFailureToneAndIsLeftOut) {
  folder.write("NOTES.DOC", "text");
  const auto run = runProgram(folder, "wait 300\nkey Enter\nwait 300\nkey Ctrl+X\n", {"NOTES.DOC"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.errors.find("tone 650 "), std::string::npos) << run.errors;
}

struct TextCase {
  const char* keys;  // the answer to the kind question
  int x, y;          // where the point (A 60, Π 12.5, 300 s, 150 cm²) is drawn
};

class TextFile : public Folder, public ::testing::WithParamInterface<TextCase> {};

void PrintTo(const TextCase& c, std::ostream* os) {
  test_support::printCase(c.keys, os);
}

TEST_P(TextFile, AsksItsKindAndTakesThatKindsAxes) {
  // time, trough area, area, pressure, temperature; a comma for the decimal point
  const std::string text =
      "0\t100\t100\t0\t20\r\n300\t150\t60\t12,5\t20\r\n600\t200\t20\t50\t20\r\n";
  folder.write("PTS.TXT", text);
  const auto run = runProgram(
      folder,
      "wait 300\n" + noticeUp("File \"PTS.TXT\". Select experiments type, pls") + GetParam().keys +
          "wait 300\n" + pixel(GetParam().x, GetParam().y, 14) + "key Ctrl+X\n",
      {"PTS.TXT"});
  EXPECT_EQ(run.status, 0) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextFile,
                         ::testing::Values(TextCase{"key Enter\n", 342, 347},
                                           TextCase{"key Right\nwait 100\nkey Enter\n", 342, 233}));

}  // namespace
