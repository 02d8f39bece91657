// The file dialog run from the File pull-down of the whole program, on folders mapped as D:.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "tests/app/menu_script.h"
#include "tests/support/curve_files.h"
#include "tests/support/print_case.h"

namespace {

using menu_script::dialogTitle;
using menu_script::kLeaveGraph;
using menu_script::kOpenFileMenu;
using menu_script::noticeUp;
using menu_script::pixel;
using menu_script::runFileItem;
using test_support::runProgram;
using test_support::TempFolder;

// The start folder holds "mofrel.cfg"; its data folder is drive D:.
class DialogRun : public ::testing::Test {
 protected:
  // Writes the start directory and mask that the dialog opens on. The CR LF is part of the file,
  // so tests that read the configuration back expect it too.
  void configure(const std::string& line) { folder.write("mofrel.cfg", line + "\r\n"); }
  // Drive D: is the "data" subfolder, so the program's "D:\DATA\STEARIC.ISO" is
  // "data/DATA/STEARIC.ISO" in the test folder.
  test_support::ProgramRun run(const std::string& script) {
    return runProgram(folder, script, {"--drive", "D=" + (folder / "data").string()});
  }
  // The host path of a file on D:, for the std::filesystem and stat calls; folder.read and
  // folder.write take the name relative to the start folder instead.
  std::filesystem::path data(const std::string& name) const { return folder / ("data/" + name); }

  TempFolder folder;
};

TEST_F(DialogRun, OpenListsTheConfiguredFolderAndOpensTheHighlightedFile) {
  configure("D:\\DATA\\*.ISO");
  menu_script::copySample(folder, "STEARIC.ISO", "data/DATA/STEARIC.ISO");
  menu_script::copySample(folder, "RELAX.P_T", "data/DATA/RELAX.P_T");
  const auto result = run(kOpenFileMenu + "key Enter\nwait 800\n" + dialogTitle() +
                          pixel(230, 218, 1) +   // the top row, highlighted
                          pixel(131, 152, 7) +   // the directory line
                          pixel(580, 352, 1) +   // the preview's title bar
                          pixel(578, 366, 15) +  // its substance box
                          "key Enter\nwait 1500\n" + pixel(100, 30, 3) + kLeaveGraph +
                          "key Esc\nwait 300\nkey Ctrl+X\nwait 300\n");
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(folder.read("mofrel.cfg"), "D:\\DATA\\*.ISO\r\n");
}

struct TextCase {
  const char* answer;
  const char* keys;  // the answer to the kind question
  // The point is the middle row of the text file: 300 s lies midway between 0 and 600, A 60 midway
  // between 100 and 20. Only the row differs between the two kinds, because their axes differ.
  int x, y;          // where the point (A 60, Π 12.5, 300 s, 150 cm²) is drawn
  const char* saved;
};

class TextImport : public DialogRun, public ::testing::WithParamInterface<TextCase> {};

void PrintTo(const TextCase& c, std::ostream* os) {
  test_support::printCase(c.answer, os);
}

// The kind is asked before the window is made; the window has that kind's axes, and Save
// proposes eight digits with the kind's extension.
TEST_P(TextImport, AsksTheKindAndSavesInItsFormat) {
  configure("D:\\*.TXT");
  // The second row is the point looked for on the screen: 300 s, 150 cm², A 60, then Π 12,5 with a
  // decimal comma, which has to be read as 12.5.
  folder.write("data/PTS.TXT",
               "0\t100\t100\t0\t20\r\n300\t150\t60\t12,5\t20\r\n600\t200\t20\t50\t20\r\n");
  // The first Enter picks Open, the second takes the highlighted PTS.TXT and brings up the
  // question. Item 1 is Save; here it opens the dialog, where Tab and Enter accept the proposed
  // name.
  const auto result =
      run(kOpenFileMenu + "key Enter\nwait 800\nkey Enter\nwait 300\n" +
          noticeUp(44) +  // File "PTS.TXT". Select experiments type, pls
          GetParam().keys + "wait 1500\n" + pixel(GetParam().x, GetParam().y, 14) + kLeaveGraph +
          runFileItem(1) + dialogTitle() + "key Tab\nwait 100\nkey Enter\nwait 1500\n" +
          "key Esc\nwait 300\nkey Ctrl+X\nwait 300\n");
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(folder.exists(std::string("data/") + GetParam().saved));
  // The source text still starts with its own first field, so saving went to the new file and not
  // over the one the points came from.
  EXPECT_EQ(folder.read("data/PTS.TXT").substr(0, 2), "0\t");
}

// The answer doubles as the test's name, so it may hold only letters, digits and underscores, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TextImport,
    ::testing::Values(TextCase{"Isoterm", "key Enter\n", 342, 347, "00000000.ISO"},
                      TextCase{"Deposition", "key Right\nwait 100\nkey Enter\n", 342, 233,
                               "00000000.DPS"}),
    [](const auto& info) { return std::string(info.param.answer); });

// A.ISO gives the dialog a file to highlight; the name of an existing file with an unsupported
// extension is then typed over it. Colour 0 at (100, 30) shows that no graph window was made.
TEST_F(DialogRun, AFileOfAnotherExtensionGivesTheToneAndTheDialogStays) {
  configure("D:\\*.*");
  test_support::writeCurveFile(folder, "data/A.ISO", curve::CurveKind::ISO,
                               test_support::isothermPoints(20));
  folder.write("data/NOTES.BAK", "notes");
  std::string keys = kOpenFileMenu + "key Enter\nwait 800\n";
  for (int i = 0; i < 5; ++i) keys += "key Tab\nwait 100\n";  // to the name field
  keys += "key Enter\nwait 300\n";
  // Five deletions, one for each character of "A.ISO"; another sample name would need another
  // count.
  for (int i = 0; i < 5; ++i) keys += "key Del\nwait 100\n";
  keys += "type NOTES.BAK\nwait 200\nkey Enter\nwait 300\nkey Enter\nwait 500\n";
  const auto result =
      run(keys + dialogTitle() + pixel(100, 30, 0) + "key Esc\nwait 300\nkey Ctrl+X\nwait 300\n");
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_NE(result.errors.find("tone 650 "), std::string::npos) << result.errors;
}

// Tells a file that was replaced from one written in place, which keeps its inode number. It gives
// 0 when stat fails; a file missing after the save would still fail the test, because
// last_write_time throws for it.
std::uint64_t inodeOf(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Save on a curve that came from its own file asks nothing: dialogTitle(3) expects the plot's
// colour where the dialog's title bar would be.
TEST_F(DialogRun, SaveRewritesTheCurvesOwnFileKeepingItsDateAndTime) {
  configure("D:\\*.ISO");
  menu_script::copySample(folder, "STEARIC.ISO", "data/STEARIC.ISO");
  // About 400 days back, so a time stamped during the run cannot equal it by chance.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  std::filesystem::last_write_time(data("STEARIC.ISO"), old);
  const std::uint64_t inode = inodeOf(data("STEARIC.ISO"));
  const auto result =
      run(kOpenFileMenu + "key Enter\nwait 800\nkey Enter\nwait 1500\n" + kLeaveGraph +
          runFileItem(1) + dialogTitle(3) + "key Esc\nwait 300\nkey Ctrl+X\nwait 300\n");
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_NE(inodeOf(data("STEARIC.ISO")), inode) << "written anew";
  EXPECT_EQ(std::filesystem::last_write_time(data("STEARIC.ISO")), old);
}

// Tab and Enter accept the proposed name, which is the file the curve was read from, and so bring
// up the question. Right then moves to Cancel. The time is compared as well as the bytes, since a
// rewrite with equal contents would leave the bytes the same. Two Esc are needed at the end, one
// for the dialog and one for the pull-down.
TEST_F(DialogRun, SaveAsOntoAnExistingFileAsksAndCancelKeepsTheDialog) {
  configure("D:\\*.ISO");
  menu_script::copySample(folder, "STEARIC.ISO", "data/STEARIC.ISO");
  const std::string before = folder.read("data/STEARIC.ISO");
  const auto stamp = std::filesystem::last_write_time(data("STEARIC.ISO"));
  const auto result =
      run(kOpenFileMenu + "key Enter\nwait 800\nkey Enter\nwait 1500\n" + kLeaveGraph +
          runFileItem(2) + dialogTitle() + "key Tab\nwait 100\nkey Enter\nwait 500\n" +
          noticeUp(28) +  // Overwrite file STEARIC.ISO ?
          "key Right\nwait 100\nkey Enter\nwait 500\n" + dialogTitle() +
          pixel(419, 247, 1) +  // "Save" has the focus
          "key Esc\nwait 300\nkey Esc\nwait 300\nkey Ctrl+X\nwait 300\n");
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(folder.read("data/STEARIC.ISO"), before);
  EXPECT_EQ(std::filesystem::last_write_time(data("STEARIC.ISO")), stamp);
}

// No file is opened and the dialog is left with Esc, yet both changes reach the configuration:
// Down and Enter go into SUB, two Tabs lead to the mask bar, and Right and Enter take ".DPS",
// which gives D:\DATA\SUB\*.DPS.
TEST_F(DialogRun, TheConfigurationKeepsTheDirectoryAndMaskLastUsed) {
  configure("D:\\DATA\\*.ISO");
  menu_script::copySample(folder, "STEARIC.ISO", "data/DATA/STEARIC.ISO");
  menu_script::copySample(folder, "DIPS.DPS", "data/DATA/SUB/DIPS.DPS");
  // The directory list holds ".." and SUB; the mask bar starts on ".ISO", Right goes to ".DPS".
  const auto result = run(kOpenFileMenu +
                          "key Enter\nwait 800\nkey Tab\nwait 100\nkey Down\nwait 100\n"
                          "key Enter\nwait 500\nkey Tab\nwait 100\nkey Tab\nwait 100\n"
                          "key Right\nwait 100\nkey Enter\nwait 500\n"
                          "key Esc\nwait 300\nkey Ctrl+X\nwait 300\n");
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(folder.read("mofrel.cfg"), "D:\\DATA\\SUB\\*.DPS\r\n");
}

// There is deliberately no wait between press and release. A program that looked only at the
// button's present state would find it up at both reads and miss the click; the changed mask in
// the configuration shows that it was noticed.
TEST_F(DialogRun, AClickWhosePressAndReleaseComeTogetherChoosesTheMask) {
  configure("D:\\DATA\\*.ISO");
  menu_script::copySample(folder, "STEARIC.ISO", "data/DATA/STEARIC.ISO");
  // Press and release reach the program between two of its reads, as a touchpad tap does.
  const auto result =
      run(kOpenFileMenu + "key Enter\nwait 800\nmove 460 181\nwait 200\n" +
          "press left\nrelease left\nwait 500\n" + "key Esc\nwait 300\nkey Ctrl+X\nwait 300\n");
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(folder.read("mofrel.cfg"), "D:\\DATA\\*.DPS\r\n") << "the .DPS mask was clicked";
}

}  // namespace
