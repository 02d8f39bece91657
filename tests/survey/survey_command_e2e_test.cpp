/*
 * Runs the built lbtrough program through the shell in a temporary folder of sample records, then
 * checks its exit status, its two output streams and the table it leaves there. The fixture
 * refills the folder for each test, and the helper captures both streams in files inside that
 * folder before reading them back. Across the cases status 0 means a table or the help text was
 * produced, 1 that no record could be used, and 2 that the command line was not understood.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "survey/run_survey.h"
#include "tests/survey/survey_fixture.h"

namespace {

using test_support::TempFolder;

struct CommandRun {
  // Stays -1 when the shell did not end normally, a value no real exit status can equal.
  int status = -1;
  std::string errors;
  std::string output;
};

// Runs `lbtrough survey ARGS` in folder.
CommandRun survey(const TempFolder& folder, const std::vector<std::string>& args) {
  // The single quotes keep spaces in the path together, so neither the path nor an argument may
  // hold a single quote itself. LBTROUGH_BINARY has to be a string literal, because it is joined
  // to its neighbours at compile time. A hung run is ended after 60 seconds and then fails the
  // status check instead of blocking the suite.
  std::string command =
      "cd '" + folder.path().string() + "' && timeout 60 '" LBTROUGH_BINARY "' survey";
  for (const std::string& a : args) command += " '" + a + "'";
  // The redirections come after the cd, so both files land in the test folder, and a second run in
  // the same test overwrites them. Input from /dev/null gives end of file at once if the program
  // reads it.
  command += " > stdout.out 2> stderr.out < /dev/null";
  const int raw = std::system(command.c_str());
  CommandRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.errors = folder.read("stderr.out");
  run.output = folder.read("stdout.out");
  return run;
}

class SurveyCommand : public testing::Test {
 protected:
  void SetUp() override { survey_test::writeSurveyFolder(folder_); }
  TempFolder folder_;
};

TEST_F(SurveyCommand, MakesTheTableTheSurveyMakesForTheSameChoices) {
  // The choices on this command line mirror the request filled in below: "all" stands against
  // columns.set(), and --subdirs against withSubdirectories.
  const CommandRun run = survey(folder_, {"--subdirs", "--columns", "all", "--mask", ".*", "-o",
                                          (folder_ / "T.TXT").string(), folder_.path().string()});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");

  platform::DosFileSystem dos;
  files::HostFileStore store;
  survey::SurveyProgress quiet;
  survey::SurveyRequest request;
  request.directory = *dos.dosPath(folder_.path());
  request.mask = ".*";
  request.withSubdirectories = true;
  request.columns.set();
  request.outputPath = (folder_ / "DIRECT.TXT").string();
  survey::runSurvey(request, dos, store, quiet);
  // T.TXT already lies in the surveyed folder when the direct run starts, so the two tables match
  // only if a text file adds no row.
  EXPECT_EQ(folder_.read("T.TXT"), folder_.read("DIRECT.TXT"));
  // Two missing or empty tables would also compare equal; the 14 characters of the title line rule
  // that out.
  EXPECT_EQ(folder_.read("T.TXT").substr(0, 14), "Name\tDate\tSubs");
}

TEST_F(SurveyCommand, NamedFilesAreAFileListInTheirOrder) {
  // The names are out of alphabetical order on purpose of the check: D.P_T must stay ahead of
  // A.ISO. NOTES.TXT between them gets no row and does not spoil the status. The date 05-03-97 is
  // the stamp the fixture puts on each record, day first.
  const CommandRun run = survey(
      folder_, {"--columns", "Date,Substance", "-o", "T.TXT", "D.P_T", "NOTES.TXT", "A.ISO"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(folder_.read("T.TXT"),
            "Name\tDate\tSubstance\r\nD.P_T\t05-03-97\tRelax\r\nA.ISO\t05-03-97\tStearic acid\r\n");
}

TEST_F(SurveyCommand, TheCurrentFolderByDefault) {
  // The mask works without its dot and in lower case, and with no --columns the table has the Name
  // column alone.
  const CommandRun run = survey(folder_, {"--mask", "dps", "-o", "DPS_SCAN.TXT"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(folder_.read("DPS_SCAN.TXT"), "Name\r\nB.DPS\r\n");
}

TEST_F(SurveyCommand, ReportsWhatItCouldNotUse) {
  const auto bytes = files::serializeCurveRecord(survey_test::isothermRecord());
  // The first 100 bytes end before the record's lists and texts do, which is the reason the
  // program must give.
  folder_.write("CUT.ISO", std::string(bytes.begin(), bytes.begin() + 100));
  CommandRun run = survey(folder_, {"--mask", ".ISO", "--columns", "Kdep,M", "-o", "T.TXT"});
  // One usable record is enough for status 0, even with a refused column and an unreadable file
  // reported.
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.errors.find("\"Kdep\" does not go with the mask .ISO"), std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("not read: CUT.ISO: shorter than its lists and texts"),
            std::string::npos)
      << run.errors;
  // The molar mass 284.5 is written with a decimal comma and two places.
  EXPECT_EQ(folder_.read("T.TXT"), "Name\tM\r\nA.ISO\t284,50\r\n");

  // Only an unreadable file: nothing took part.
  run = survey(folder_, {"-o", "T2.TXT", "CUT.ISO", "MISSING.DPS"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("not read: MISSING.DPS: file not found"), std::string::npos)
      << run.errors;
}

TEST_F(SurveyCommand, SaysWhichTickedResultColumnsNoRecordFills) {
  // B.DPS carries deposition entries but no Am list, so Am and n have nothing to show while Kdep
  // must not be complained about.
  const CommandRun run = survey(folder_, {"--columns", "Am,n,Kdep", "-o", "T.TXT", "B.DPS"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_NE(run.errors.find("the column \"Am\" is empty in every record and is left out"),
            std::string::npos)
      << run.errors;
  EXPECT_NE(run.errors.find("the column \"n\" is empty"), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("Kdep"), std::string::npos) << run.errors;
}

TEST_F(SurveyCommand, AnOldTableStaysWhenNoRecordCouldBeRead) {
  // Its lists are whole, so it takes part, but its points are cut short.
  const auto bytes = files::serializeCurveRecord(survey_test::isothermRecord());
  // One missing byte at the end touches only the points, which are the last part of the record.
  folder_.write("SHORT/CUT.ISO", std::string(bytes.begin(), bytes.end() - 1));
  folder_.write("OLD.TXT", "Name\r\nA.ISO\r\n");
  const CommandRun run = survey(folder_, {"-o", "OLD.TXT", "SHORT"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("not read: CUT.ISO: "), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("no record could be read; OLD.TXT was not written"), std::string::npos)
      << run.errors;
  // The old contents survive only if the output is not opened for writing before a record has been
  // read.
  EXPECT_EQ(folder_.read("OLD.TXT"), "Name\r\nA.ISO\r\n");
}

TEST_F(SurveyCommand, APipeNamedLikeARecordIsPassedOver) {
  // Opening a pipe for reading blocks until a writer appears, and none ever does here, so the kind
  // of file has to be checked before it is opened.
  ASSERT_EQ(::mkfifo((folder_ / "PIPE.ISO").c_str(), 0644), 0);
  CommandRun run = survey(folder_, {"-o", "T.TXT", "PIPE.ISO"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("not read: PIPE.ISO: is not a regular file"), std::string::npos)
      << run.errors;
  run = survey(folder_, {"--mask", ".ISO", "-o", "T.TXT"});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(folder_.read("T.TXT"), "Name\r\nA.ISO\r\n");
}

TEST_F(SurveyCommand, AFolderWithoutRecordsWritesNoTable) {
  folder_.write("EMPTY/NOTES.TXT", "1\t2\r\n");
  const CommandRun run = survey(folder_, {"-o", "T.TXT", "EMPTY"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.errors.find("File not found"), std::string::npos) << run.errors;
  EXPECT_FALSE(folder_.exists("T.TXT"));
}

TEST_F(SurveyCommand, ACommandLineItCannotUnderstand) {
  // Each entry pairs a bad command line with a piece of the message it must bring. SUB1 and SUB2
  // are real folders in the fixture, so that case fails for naming two of them, not for a missing
  // name.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--columns", "Date,Colour", "-o", "T.TXT"}, "no column is called \"Colour\""},
      {{"A.ISO"}, "-o OUT.TXT names the table"},
      {{"--mask", ".BMP", "-o", "T.TXT"}, "--mask wants"},
      {{"--subdirs", "-o", "T.TXT", "A.ISO"}, "--subdirs goes with one folder"},
      {{"-o", "T.TXT", "SUB1", "SUB2"}, "name one folder, or files"},
      {{"--colour", "-o", "T.TXT"}, "unknown option --colour"},
  };
  for (const auto& c : cases) {
    const CommandRun run = survey(folder_, c.args);
    EXPECT_EQ(run.status, 2) << c.says;
    EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
  }
  // One check after the loop covers every case, since nothing else in this test creates T.TXT.
  EXPECT_FALSE(folder_.exists("T.TXT"));
  const CommandRun help = survey(folder_, {"--help"});
  EXPECT_EQ(help.status, 0);
  // Help was asked for, so it goes to standard output with status 0, unlike the complaints, which
  // go to the error stream.
  EXPECT_NE(help.output.find("usage: lbtrough survey"), std::string::npos);
}

}  // namespace
