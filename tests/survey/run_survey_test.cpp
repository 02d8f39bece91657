#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>

#include "survey/run_survey.h"
#include "tests/survey/survey_fixture.h"

namespace {

using survey::ColumnChecks;
using survey::SurveyOutcome;
using test_support::TempFolder;
namespace column = survey::column;

std::string tabs(int count) {
  return std::string(static_cast<std::size_t>(count), '\t');
}

ColumnChecks columns(std::initializer_list<int> numbers) {
  ColumnChecks checks;
  for (const int n : numbers) checks.set(static_cast<std::size_t>(n));
  return checks;
}

// Date, Subst name, M, T subphase, Cv, v1, Ai, Trelax, Π dep, S Name, S S, Ax, dP/dA,
// Collapse, Points, Am, n, U/D and Kdep.
const ColumnChecks kChosen =
    columns({0, 1, 2, 6, 8, 11, 12, 14, 17, 18, 19, 23, 26, 27, 28, 29, 30, 31, 36});

const std::string kTitles =
    "Name\tDate\tSubstance\tM\tT sub\tCv\tv1\tAi, A*A\tT relax, s\tPidep, mN/m\tS Name\tS S, cm2"
    "\tA1\tdp/dA1\tA2\tdp/dA2\tA3\tdp/dA3"
    "\tAm1\tn1"
    "\tA_coll1\tPi_coll1"
    "\tA_point1\tPi_point1\tA_point2\tPi_point2"
    "\tU/D1\tKdep1\tU/D2\tKdep2\r\n";

// The lines of the folder's files with the columns chosen, dated as a directory scan dates.
std::string lineA(const std::string& date = "05.03.1997") {
  return "A.ISO\t" + date + "\tStearic acid\t284,50\t21,5\t1,25000\t50,00000\t100,00000" +
         tabs(4) +                                        // no Trelax, Π dep or Substrate
         "\t90,000\t0,500\t90,000\t0,500\t90,000\t0,500"  // Ax: three entries
         "\t20,000\t0,678"                                // Am, n at 21.5 °C
         "\t32,000\t50,000"                               // Collapse
         "\t60,000\t15,000\t50,000\t20,000\r\n";          // Points
}
const std::string kLineB = "B.DPS\t05.03.1997\tBehenic\t300,00\t20\t0,50000\t25,00000\t44,90000" +
                           tabs(1) + "\t25,000\tGlass\t2,50" +
                           tabs(6 + 2 + 2 + 4) +  // no Ax, Am, Collapse, Points
                           "\tD\t1,000\tU\t1,250\r\n";
const std::string kLineC = "C.HYS\t05.03.1997\tCycles\t0,00\t\t0,00000\t0,00000\t100,00000" +
                           std::string("\t60,00000\t30,000") + tabs(2) + "\t90,000\t0,500" +
                           tabs(4) +  // one Ax entry of three
                           tabs(2 + 2 + 4) + "\r\n";
std::string lineD(const std::string& date = "05.03.1997") {
  return "D.P_T\t" + date + "\tRelax\t0,00\t\t0,00000\t0,00000\t100,00000" + tabs(1) + "\t12,500" +
         tabs(2) + tabs(6 + 2 + 2 + 4) + "\r\n";
}
std::string plainLine(const std::string& name, const std::string& substance) {
  return name + "\t05.03.1997\t" + substance + "\t0,00\t\t0,00000\t0,00000\t100,00000" + tabs(4) +
         tabs(6 + 2 + 2 + 4) + "\r\n";
}

class RunSurvey : public testing::Test {
 protected:
  void SetUp() override { survey_test::writeSurveyFolder(folder_); }

  survey::SurveyRequest request(const std::string& mask, const ColumnChecks& ticked) {
    survey::SurveyRequest r;
    r.directory = *dos_.dosPath(folder_.path());
    r.mask = mask;
    r.columns = survey::selectedColumns(ticked, mask);
    r.outputPath = (folder_ / "ALL_SCAN.TXT").string();
    return r;
  }
  SurveyOutcome run(const survey::SurveyRequest& r) {
    survey::SurveyProgress quiet;
    return survey::runSurvey(r, dos_, store_, quiet);
  }
  std::string table() const { return folder_.read("ALL_SCAN.TXT"); }

  TempFolder folder_;
  platform::DosFileSystem dos_;
  files::HostFileStore store_;
};

TEST_F(RunSurvey, AFolderWithItsSubfoldersGivesTheTableOfTheRules) {
  survey::SurveyRequest r = request(".*", kChosen);
  r.withSubdirectories = true;
  const SurveyOutcome outcome = run(r);
  EXPECT_EQ(outcome.status, SurveyOutcome::Status::written);
  EXPECT_EQ(outcome.lines, 6u);
  EXPECT_TRUE(outcome.unreadable.empty());
  // The subfolders come in the reverse of their search order; OLD.DAT is not visited, and the
  // text file is passed over.
  EXPECT_EQ(table(), kTitles + lineA() + kLineB + kLineC + lineD() +
                         plainLine("G.ISO", "second below") + plainLine("E.ISO", "first below"));
}

// A hidden folder (a host dot-folder, attribute 12h) is not visited.
TEST_F(RunSurvey, AFolderWithOtherAttributeBitsIsNotVisited) {
  survey_test::writeRecord(folder_, ".hidden/H.ISO", survey_test::plainIsotherm("hidden"));
  survey::SurveyRequest r = request(".ISO", {});
  r.withSubdirectories = true;
  run(r);
  EXPECT_EQ(table(), "Name\r\nA.ISO\r\nG.ISO\r\nE.ISO\r\n");
}

// A link to a folder above leads into the tree again; the walk does not follow it round.
TEST_F(RunSurvey, ALoopOfLinksIsWalkedOnce) {
  std::filesystem::create_directory_symlink(folder_.path(), folder_ / "SUB1" / "BACK");
  survey::SurveyRequest r = request(".ISO", {});
  r.withSubdirectories = true;
  run(r);
  EXPECT_EQ(table(), "Name\r\nA.ISO\r\nG.ISO\r\nE.ISO\r\n");
}

// A stored result counts however its coordinates lie: a point at Π = 0, a stroke from t = 0.
TEST_F(RunSurvey, ResultsAtAZeroCoordinateAreWritten) {
  files::CurveRecord iso = survey_test::plainIsotherm("lift-off");
  iso.pointsList = {{95, 0}};
  survey_test::writeRecord(folder_, "ZERO/Z.ISO", iso);
  files::CurveRecord dps = survey_test::depositionRecord();
  dps.depositionList = {{100, 0, 97.5f, 20, 5, 60, false, 2.5f}};
  survey_test::writeRecord(folder_, "ZERO/Z.DPS", dps);
  survey::SurveyRequest r = request(".*", columns({column::kPoints, column::kTransferRatio}));
  r.directory = *dos_.dosPath(folder_ / "ZERO");
  run(r);
  EXPECT_EQ(table(),
            "Name\tA_point1\tPi_point1\tKdep1\r\n"
            "Z.DPS\t\t\t1,000\r\n"
            "Z.ISO\t95,000\t0,000\r\n");
}

TEST_F(RunSurvey, WithoutSubfoldersOnlyTheFolderItself) {
  run(request(".*", kChosen));
  EXPECT_EQ(table(), kTitles + lineA() + kLineB + kLineC + lineD());
}

TEST_F(RunSurvey, TheMaskChoosesTheFilesAndLeavesGreyedColumnsOut) {
  run(request(".ISO", kChosen));
  // Trelax, Π dep, the Substrate and the deposition columns are greyed under .ISO.
  EXPECT_EQ(table(),
            "Name\tDate\tSubstance\tM\tT sub\tCv\tv1\tAi, A*A"
            "\tA1\tdp/dA1\tA2\tdp/dA2\tA3\tdp/dA3\tAm1\tn1\tA_coll1\tPi_coll1"
            "\tA_point1\tPi_point1\tA_point2\tPi_point2\r\n"
            "A.ISO\t05.03.1997\tStearic acid\t284,50\t21,5\t1,25000\t50,00000\t100,00000"
            "\t90,000\t0,500\t90,000\t0,500\t90,000\t0,500\t20,000\t0,678\t32,000\t50,000"
            "\t60,000\t15,000\t50,000\t20,000\r\n");
}

TEST_F(RunSurvey, NothingTickedGivesTheNamesAlone) {
  run(request(".*", {}));
  EXPECT_EQ(table(), "Name\r\nA.ISO\r\nB.DPS\r\nC.HYS\r\nD.P_T\r\n");
}

TEST_F(RunSurvey, ListedFilesComeInListOrderWithTheirListDates) {
  survey::SurveyRequest r = request(".*", kChosen);
  const std::string directory = survey::withBackslash(r.directory);
  for (const char* name : {"D.P_T", "NOTES.TXT", "A.ISO"}) {
    r.listed.push_back({directory + name, name, "05-03-97", {}});
  }
  run(r);
  // Only the listed files count for the maxima: no deposition block.
  const std::string titles = kTitles.substr(0, kTitles.find("\tU/D1")) + "\r\n";
  EXPECT_EQ(table(), titles + lineD("05-03-97") + lineA("05-03-97"));
}

TEST_F(RunSurvey, AFolderWithoutRecordsWritesNothingAndLeavesAnOldTable) {
  // (One temporary folder per test: the empty folder lies inside it.)
  folder_.write("EMPTY/ISO_SCAN.TXT", "old table");
  folder_.write("EMPTY/NOTES.TXT", "1\t2\r\n");
  survey::SurveyRequest r = request(".*", kChosen);
  r.directory = *dos_.dosPath(folder_ / "EMPTY");
  r.outputPath = (folder_ / "EMPTY" / "ISO_SCAN.TXT").string();
  const SurveyOutcome outcome = run(r);
  EXPECT_EQ(outcome.status, SurveyOutcome::Status::noFiles);
  EXPECT_EQ(folder_.read("EMPTY/ISO_SCAN.TXT"), "old table");
  r.outputPath = (folder_ / "EMPTY" / "NEW.TXT").string();
  run(r);
  EXPECT_FALSE(folder_.exists("EMPTY/NEW.TXT"));
}

TEST_F(RunSurvey, UnreadableFilesArePassedOverAndNamed) {
  // A record cut inside its lists, one whose last point is cut short, and a listed file that
  // has gone.
  const auto bytes = files::serializeCurveRecord(survey_test::isothermRecord());
  folder_.write("CUT.ISO", std::string(bytes.begin(), bytes.begin() + 100));
  folder_.write("TAIL.ISO", std::string(bytes.begin(), bytes.end() - 3));
  const SurveyOutcome outcome = run(request(".ISO", {}));
  EXPECT_EQ(table(), "Name\r\nA.ISO\r\n");
  EXPECT_EQ(outcome.unreadable,
            (std::vector<std::string>{"CUT.ISO: shorter than its lists and texts",
                                      "TAIL.ISO: its last point is cut short"}));

  survey::SurveyRequest r = request(".*", {});
  const std::string directory = survey::withBackslash(r.directory);
  r.listed = {{directory + "GONE.ISO", "GONE.ISO", "01-01-97", {}},
              {directory + "B.DPS", "B.DPS", "05-03-97", {}}};
  EXPECT_EQ(run(r).unreadable, std::vector<std::string>{"GONE.ISO: file not found"});
  EXPECT_EQ(table(), "Name\r\nB.DPS\r\n");
}

TEST_F(RunSurvey, AFailedWriteLeavesTheOldTable) {
  folder_.write("ALL_SCAN.TXT", "old table");
  std::filesystem::permissions(folder_ / "ALL_SCAN.TXT", std::filesystem::perms::owner_read);
  const SurveyOutcome outcome = run(request(".*", kChosen));
  EXPECT_EQ(outcome.status, SurveyOutcome::Status::writeFailed);
  EXPECT_FALSE(outcome.writeProblem.empty());
  EXPECT_EQ(table(), "old table");

  survey::SurveyRequest r = request(".*", kChosen);
  r.outputPath = (folder_ / "NO_SUCH" / "T.TXT").string();
  EXPECT_EQ(run(r).status, SurveyOutcome::Status::writeFailed);
}

// Lines are made on several threads but written in file order.
TEST_F(RunSurvey, ManyFilesKeepTheirOrder) {
  std::string expected = "Name\tSubstance\r\n";
  for (int i = 0; i < 60; ++i) {
    const std::string name = "N" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    files::CurveRecord record = survey_test::plainIsotherm("record " + std::to_string(i));
    record.points.resize(static_cast<std::size_t>(50 + 37 * (i % 7)), record.points.back());
    survey_test::writeRecord(folder_, "MANY/" + name + ".ISO", record);
    expected += name + ".ISO\trecord " + std::to_string(i) + "\r\n";
  }
  survey::SurveyRequest r = request(".ISO", columns({column::kSubstance}));
  r.directory = *dos_.dosPath(folder_ / "MANY");
  EXPECT_EQ(run(r).lines, 60u);
  EXPECT_EQ(table(), expected);
}

// A store whose disk fills up after the first piece of the table.
class FullDisk : public files::FileStore {
 public:
  std::unique_ptr<files::ByteSource> openForReading(const std::string&, std::string&) override {
    return nullptr;
  }
  bool writeSafely(const std::string&, const files::ByteProducer& produce,
                   std::string& problem) override {
    struct Sink : files::ByteSink {
      int pieces = 0;
      bool write(std::span<const std::uint8_t>) override { return ++pieces == 1; }
    } sink;
    if (produce(sink)) return true;
    problem = "disk full";
    return false;
  }
  std::optional<files::FileStamp> fileStamp(const std::string&) override { return {}; }
  bool setFileStamp(const std::string&, files::FileStamp) override { return false; }
};

TEST_F(RunSurvey, ADiskThatFillsUpStopsTheSurvey) {
  // Lines long enough that the table takes several pieces.
  for (int i = 0; i < 40; ++i) {
    files::CurveRecord record = survey_test::plainIsotherm(std::string(250, 'x'));
    for (int k = 1; k < 10; ++k) record.texts[static_cast<std::size_t>(k)] = std::string(250, 'y');
    survey_test::writeRecord(folder_, "FULL/F" + std::to_string(10 + i) + ".ISO", record);
  }
  survey::SurveyRequest r = request(".ISO", ColumnChecks().set());
  r.directory = *dos_.dosPath(folder_ / "FULL");
  FullDisk disk;
  survey::SurveyProgress quiet;
  const SurveyOutcome outcome = survey::runSurvey(r, dos_, disk, quiet);
  EXPECT_EQ(outcome.status, SurveyOutcome::Status::writeFailed);
  EXPECT_EQ(outcome.writeProblem, "disk full");
}

}  // namespace
