// Mode 'T': the column panel, the File List and the surveys started from the dialog.
#include <sys/wait.h>

#include <cstdlib>

#include "tests/filedialog/file_dialog_fixture.h"
#include "tests/survey/survey_fixture.h"

namespace filedialog_test {
namespace {

// Where mode 'T' has its controls (the form's origin is (149, 129)).
namespace in_t {
// Inside the strip of column entry i of the panel "List of Param".
inline std::string entry(int i) {
  return "60 " + std::to_string(32 + 12 * i);
}
// The fill of entry i's check box: white when available, grey when not, black when checked.
inline std::string boxFill(int i) {
  return "8 " + std::to_string(32 + 12 * i);
}
inline constexpr const char* kStartScan = "438 254";
inline constexpr const char* kStartScanSubDir = "438 274";
// The first row of the File List.
inline constexpr const char* kListRow0 = "170 23";
}  // namespace in_t

std::string click(const std::string& at) {
  return "move " + at + "\nwait 50\nclick left\nwait 200\n";
}

std::string tick(std::initializer_list<int> entries) {
  std::string script;
  for (const int i : entries) script += click(in_t::entry(i));
  return script;
}

class SurveyDialog : public FileDialogTest {
 protected:
  void SetUp() override {
    FileDialogTest::SetUp();
    survey_test::writeSurveyFolder(folder);
  }

  // `lbtrough survey ARGS` run in the test's folder.
  int surveyCommand(const std::string& args) {
    const std::string command = "cd '" + folder.path().string() +
                                "' && '" LBTROUGH_BINARY "' survey " + args + " 2> survey.err";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(SurveyDialog, TheDialogAndTheCommandMakeTheSameTable) {
  // Date, M, v1, Trelax, Π dep, S Name, Ax, Compress, Collapse, Points, Am, U/D and Kdep.
  start("move 600 20\nwait 800\n" + tick({0, 2, 11, 14, 17, 18, 23, 24, 27, 28, 29, 31, 36}) +
        "pixel " + in_t::boxFill(0) + " 0\npixel " + in_t::boxFill(1) + " 15\n" +
        click(in_t::kStartScanSubDir) + "wait 500\nkey Esc\nwait 300\n");
  runDialog(filedialog::DialogMode::table);

  ASSERT_TRUE(folder.exists("all_scan.TXT"));
  EXPECT_EQ(toneCount(700), 1);
  EXPECT_EQ(graph::session().currentPath, "D:\\all_scan.TXT");
  ASSERT_EQ(surveyCommand("--subdirs --columns 'Date,M,v1,T relax, s,Pidep, mN/m,S Name,A,C,"
                          "A_coll,A_point,Am,U/D,Kdep' -o COMMAND.TXT ."),
            0)
      << folder.read("survey.err");
  const std::string table = folder.read("all_scan.TXT");
  EXPECT_EQ(table, folder.read("COMMAND.TXT"));
  // The subfolders' files are in it, the one of OLD.DAT is not.
  EXPECT_NE(table.find("\r\nE.ISO\t05.03.1997\t"), std::string::npos) << table;
  EXPECT_EQ(table.find("F.ISO"), std::string::npos);
}

TEST_F(SurveyDialog, TheFileListIsSurveyedInItsOrderWithItsDates) {
  // Enter on the file list adds its current row; the same file twice is refused.
  start(
      "move 600 20\nwait 800\nkey Down\nwait 100\nkey Down\nwait 100\nkey Down\nwait 100\nkey "
      "Enter\n"
      "wait 300\nkey Up\nwait 100\nkey Up\nwait 100\nkey Up\nwait 100\nkey Enter\nwait 300\n"
      "key Enter\nwait 400\nkey Enter\nwait 300\n" +
      tick({0}) + "key Tab\nwait 100\nkey Enter\nwait 500\nkey Esc\nwait 300\n");
  runDialog(filedialog::DialogMode::table);

  EXPECT_EQ(folder.read("all_scan.TXT"), "Name\tDate\r\nD.P_T\t05-03-97\r\nA.ISO\t05-03-97\r\n");
}

TEST_F(SurveyDialog, TheMaskGreysColumnsAndEmptiesTheFileList) {
  // .ISO: Trelax (14), Π dep (17), the Substrate (18–22) and deposition (31–36) entries are
  // grey and cannot be ticked; a tick made under .* survives while it is grey.
  std::string script = "move 600 20\nwait 800\n" + tick({17, 1}) + "key Enter\nwait 300\n";
  for (int i = 0; i < 5; ++i) script += "key Tab\nwait 50\n";
  script += "key Right\nwait 100\nkey Enter\nwait 300\n";  // the mask .ISO
  for (const int grey : {14, 17, 18, 22, 31, 36}) script += "pixel " + in_t::boxFill(grey) + " 7\n";
  for (const int white : {13, 15, 16, 23, 30}) script += "pixel " + in_t::boxFill(white) + " 15\n";
  script += "pixel " + in_t::boxFill(1) + " 0\n";
  script += tick({31}) + "pixel " + in_t::boxFill(31) + " 7\n";
  // The File List is empty again: the scan takes the directory.
  script += click(in_t::kStartScan) + "wait 500\nkey Esc\nwait 300\n";
  start(script);
  runDialog(filedialog::DialogMode::table);

  EXPECT_EQ(folder.read("ISO_scan.TXT"), "Name\tSubstance\r\nA.ISO\tStearic acid\r\n");
}

TEST_F(SurveyDialog, TheRightButtonTakesAFileOffTheList) {
  start(
      std::string(
          "move 600 20\nwait 800\nkey Enter\nwait 300\nkey Down\nwait 100\nkey Enter\nwait 300\n") +
      "move " + in_t::kListRow0 + "\nwait 100\nclick right\nwait 300\n" + click(in_t::kStartScan) +
      "wait 500\nkey Esc\nwait 300\n");
  runDialog(filedialog::DialogMode::table);

  EXPECT_EQ(folder.read("all_scan.TXT"), "Name\r\nB.DPS\r\n");
}

TEST_F(SurveyDialog, TickedResultColumnsNoRecordFillsAreNamedInANotice) {
  // The File List holds B.DPS alone (as above), which has no Am results; Am and n are ticked.
  start(
      std::string(
          "move 600 20\nwait 800\nkey Enter\nwait 300\nkey Down\nwait 100\nkey Enter\nwait 300\n") +
      "move " + in_t::kListRow0 + "\nwait 100\nclick right\nwait 300\n" + tick({29, 30}) +
      click(in_t::kStartScan) + "wait 500\nkey Esc\nwait 300\n");
  runDialog(filedialog::DialogMode::table);

  EXPECT_EQ(folder.read("all_scan.TXT"), "Name\r\nB.DPS\r\n");
  EXPECT_EQ(notices_->messages, std::vector<std::string>{"Left out, no record has them: Am, n"});
}

// Into the directory list's first row.
const std::string kIntoFirstFolder =
    "move 600 20\nwait 800\nkey Tab\nwait 50\nkey Tab\nwait 50\nkey Tab\nwait 50\n"
    "key Enter\nwait 300\n";

TEST_F(SurveyDialog, AnEmptyFolderGivesTheNoticeAndNoTable) {
  folder.write("EMPTY/NOTES.TXT", "1\t2\r\n");
  // Into EMPTY, then Start scan; the key that ends the notice reaches the dialog.
  start(kIntoFirstFolder + click(in_t::kStartScan) +
        "wait 500\npixel 300 238 7\nkey Esc\nwait 300\n");
  runDialog(filedialog::DialogMode::table);

  EXPECT_FALSE(folder.exists("EMPTY/all_scan.TXT"));
  EXPECT_EQ(toneCount(700), 1);
}

TEST_F(SurveyDialog, NoTableIsWrittenWhenNoRecordCouldBeRead) {
  // Its lists are whole, so it takes part, but its points are cut short.
  const auto bytes = files::serializeCurveRecord(survey_test::isothermRecord());
  folder.write("BAD/CUT.ISO", std::string(bytes.begin(), bytes.end() - 1));
  // Into BAD, then Start scan.
  start(kIntoFirstFolder + click(in_t::kStartScan) + "wait 500\nkey Esc\nwait 300\n");
  runDialog(filedialog::DialogMode::table);

  EXPECT_FALSE(folder.exists("BAD/all_scan.TXT"));
  EXPECT_EQ(notices_->messages,
            (std::vector<std::string>{"No file could be read: \"all_scan.TXT\" not written",
                                      "Files not read: CUT.ISO"}));
}

TEST_F(SurveyDialog, UnreadableRecordsAreNamedAtTheEnd) {
  const auto bytes = files::serializeCurveRecord(survey_test::isothermRecord());
  folder.write("CUT.ISO", std::string(bytes.begin(), bytes.begin() + 100));
  start("move 600 20\nwait 800\n" + click(in_t::kStartScan) + "wait 500\nkey Esc\nwait 300\n");
  runDialog(filedialog::DialogMode::table);

  EXPECT_EQ(folder.read("all_scan.TXT"), "Name\r\nA.ISO\r\nB.DPS\r\nC.HYS\r\nD.P_T\r\n");
  EXPECT_EQ(notices_->messages, std::vector<std::string>{"Files not read: CUT.ISO"});
  ASSERT_FALSE(notices_->busy.empty());
  EXPECT_EQ(notices_->busy.front(), " Wait...");
  EXPECT_EQ(notices_->busy.back(), "Open file \"D.P_T\". Wait...");
  EXPECT_EQ(notices_->busyOpen, 0);
}

// An existing table is replaced only after "Ok" on the overwrite question; "Cancel" keeps it.
TEST_F(SurveyDialog, AnOldTableIsReplacedOnlyAfterOk) {
  folder.write("all_scan.TXT", "old table");
  const std::string question = "wait 500\npixel 300 238 7\n";
  start("move 600 20\nwait 800\n" + click(in_t::kStartScan) + question +
        "key Right\nwait 100\nkey Enter\nwait 500\npixel 419 247 1\nkey Esc\nwait 300\n");
  runDialog(filedialog::DialogMode::table);
  EXPECT_EQ(folder.read("all_scan.TXT"), "old table");

  start("move 600 20\nwait 800\n" + click(in_t::kStartScan) + question +
        "key Enter\nwait 500\nkey Esc\nwait 300\n");
  runDialog(filedialog::DialogMode::table);
  EXPECT_EQ(folder.read("all_scan.TXT"), "Name\r\nA.ISO\r\nB.DPS\r\nC.HYS\r\nD.P_T\r\n");
}

// The table's name is the proposal or what was typed: highlighting a record leaves it alone, and
// a typed record name, in any case, is refused with a notice before anything is written.
TEST_F(SurveyDialog, TheTableNeverGoesOntoARecord) {
  const std::string record = folder.read("B.DPS");
  // The file list has the focus: one arrow key highlights B.DPS; the name box confirmed as it
  // stands, Start scan and Enter, which would answer an overwrite question with Ok.
  for (const std::string confirm :
       {"", "move 260 179\nwait 100\nclick left\nwait 300\nkey Enter\nwait 300\n"}) {
    folder.write("all_scan.TXT", "old table");
    start("move 600 20\nwait 800\nkey Down\nwait 200\n" + confirm + click(in_t::kStartScan) +
          "wait 500\nkey Enter\nwait 500\nkey Esc\nwait 300\nkey Esc\nwait 300\n");
    runDialog(filedialog::DialogMode::table);
    EXPECT_EQ(folder.read("B.DPS"), record);
    EXPECT_EQ(folder.read("all_scan.TXT"), "Name\r\nA.ISO\r\nB.DPS\r\nC.HYS\r\nD.P_T\r\n");
  }

  for (const std::string typed : {"b.dps", "A.ISO", "C.Hys", "d.p_t"}) {
    notices_->messages.clear();
    std::string erase;
    for (int i = 0; i < 12; ++i) erase += "key Backspace\nwait 50\n";
    start(
        "move 600 20\nwait 800\nmove 215 178\nwait 100\nclick left\nwait 300\nkey End\n" + erase +
        "type " + typed + "\nwait 100\nkey Enter\nwait 300\n" + click(in_t::kStartScan) +
        "wait 500\nkey Enter\nwait 500\nkey Esc\nwait 300\nkey Esc\nwait 300\nkey Esc\nwait 300\n");
    runDialog(filedialog::DialogMode::table);
    ASSERT_EQ(notices_->messages.size(), 1u) << typed;
    EXPECT_NE(notices_->messages[0].find("is a record"), std::string::npos)
        << notices_->messages[0];
  }
  EXPECT_EQ(folder.read("B.DPS"), record);
  EXPECT_NE(folder.read("A.ISO").substr(0, 4), "Name");
}

}  // namespace
}  // namespace filedialog_test
