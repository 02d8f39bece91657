// File Save: the proposed names, the file list's names, and the overwrite prompt.
#include "documents/document_state.h"
#include "tests/filedialog/file_dialog_fixture.h"
#include "tests/support/print_case.h"
#include "ui/toolkit_state.h"

namespace filedialog_test {
namespace {

class SaveDialog : public FileDialogTest {
 protected:
  // Writes F01.ISO up to the given count. The tests use 12, which fills the ten rows of the first
  // page and puts F11 and F12 on the second.
  void writeNumbered(int count) {
    for (int i = 1; i <= count; ++i) writeIsotherm(numbered(i));
  }
  // Pads to two digits, so 3 gives "F03.ISO" and 12 gives "F12.ISO", and the list order matches
  // the numbers.
  static std::string numbered(int i) {
    return "F" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".ISO";
  }
};

// The notice box of "Overwrite file STEARIC.ISO ?", 28 characters: grey from x = 201.
constexpr const char* kOverwriteNoticeShown = "pixel 203 238 7\n";
// The "Save" button highlighted: it has the focus.
constexpr const char* kSaveFocused = "pixel 419 247 1\n";

// The answer given when the text is opened, and the file that saving must then create.
struct TextSave {
  const char* answer;
  bool isotherm;
  const char* written;
};

class SavingATextImport : public SaveDialog, public testing::WithParamInterface<TextSave> {};

void PrintTo(const TextSave& c, std::ostream* os) {
  test_support::printCase(c.answer, os);
}

TEST_P(SavingATextImport, ProposesEightDigitsInTheKindsFormat) {
  writeText("ARACHID.TXT");
  notices_->answerFirst = GetParam().isotherm;
  // In this mode one Tab leads from the file list to "Save". A single Enter is enough because no
  // file has the proposed name yet, so no overwrite prompt comes up.
  start("wait 800\nkey Tab\nwait 100\nkey Enter\nwait 1000\n");
  ASSERT_NE(openCurve("D:\\ARACHID.TXT"), nullptr);
  runDialog(filedialog::DialogMode::save);

  EXPECT_EQ(ui::toolkit().editResult, GetParam().written);
  ASSERT_TRUE(folder.exists(GetParam().written));
  // Both sides are true for Deposition and both false for Isoterm, so the one line checks the
  // extension for either answer.
  EXPECT_EQ(curve::kindOfPath(GetParam().written) == curve::CurveKind::DPS, !GetParam().isotherm);
  EXPECT_GT(folder.read(GetParam().written).size(), 84u);
  EXPECT_EQ(folder.read("ARACHID.TXT").substr(0, 2), "0\t") << "the text file stays";
}

INSTANTIATE_TEST_SUITE_P(Answers, SavingATextImport,
                         testing::Values(TextSave{"Isoterm", true, "00000000.ISO"},
                                         TextSave{"Deposition", false, "00000000.DPS"}),
                         [](const auto& info) { return std::string(info.param.answer); });

TEST_F(SaveDialog, CancelOnTheOverwritePromptKeepsTheDialogWithSaveFocused) {
  writeIsotherm("STEARIC.ISO");
  // The pixel lines are checks inside the script: the first proves the prompt is up before Right
  // and Enter go to its Cancel button, the second that the focus is back on "Save". A failed check
  // ends the script, which runDialog reports as a failure.
  start(std::string("wait 800\nkey Tab\nwait 100\nkey Enter\nwait 600\n") + kOverwriteNoticeShown +
        "key Right\nwait 100\nkey Enter\nwait 600\n" + kSaveFocused + "key Esc\nwait 300\n");
  stamp("STEARIC.ISO", 2001, 2, 3);
  ASSERT_NE(openCurve("D:\\STEARIC.ISO"), nullptr);
  // Read after the stamp and after opening, so that only the dialog could change it.
  const auto before = modified("STEARIC.ISO");
  runDialog(filedialog::DialogMode::save);

  EXPECT_EQ(modified("STEARIC.ISO"), before);
  EXPECT_EQ(ui::toolkit().lastKey, 27);
}

TEST_F(SaveDialog, OkOnTheOverwritePromptWritesTheFileWithANewDate) {
  writeIsotherm("STEARIC.ISO");
  // Enter without Right takes OK, the button the prompt starts on.
  start(std::string("wait 800\nkey Tab\nwait 100\nkey Enter\nwait 600\n") + kOverwriteNoticeShown +
        "key Enter\nwait 1000\n");
  // The old date makes sure that a rewrite changes the time; a file created moments ago might show
  // the same one.
  stamp("STEARIC.ISO", 2001, 2, 3);
  ASSERT_NE(openCurve("D:\\STEARIC.ISO"), nullptr);
  const auto before = modified("STEARIC.ISO");
  runDialog(filedialog::DialogMode::save);

  EXPECT_NE(modified("STEARIC.ISO"), before);
  EXPECT_FALSE(documents::documentState().keepFileDate);
}

// Enter on a row takes its name into the name line; only "Save" writes, and a page turn of
// the list does not move the name.
TEST_F(SaveDialog, TheFileListOnlyChoosesTheName) {
  writeNumbered(12);
  std::string script = "wait 800\n";
  // Ten Downs go from F01 to F11, the first row of page 2, and the Up that follows turns back to
  // F10 on page 1.
  for (int i = 0; i < 10; ++i) script += "key Down\nwait 100\n";  // to F11, on page 2
  script += "key Up\nwait 100\nkey Enter\nwait 300\n";            // F10 is chosen
  script += "key Tab\nwait 100\nkey Enter\nwait 600\nkey Enter\nwait 1000\n";
  start(script);
  // All twelve files get the same stamp, so the time read from F01 below serves as the reference
  // for F10 and F11 too.
  for (int i = 1; i <= 12; ++i) stamp(numbered(i), 2001, 2, 3);
  ASSERT_NE(openCurve("D:\\F01.ISO"), nullptr);
  const auto before = modified("F01.ISO");
  runDialog(filedialog::DialogMode::save);

  EXPECT_EQ(ui::toolkit().editResult, "F10.ISO");
  EXPECT_NE(modified("F10.ISO"), before);
  EXPECT_EQ(modified("F01.ISO"), before);
  EXPECT_EQ(modified("F11.ISO"), before);
}

TEST_F(SaveDialog, APageTurnKeepsTheProposedName) {
  writeNumbered(12);
  std::string script = "wait 800\n";
  // The same ten Downs to F11, but with no Enter on the row, so the name proposed from the open
  // curve, F01.ISO, must be the one that is overwritten.
  for (int i = 0; i < 10; ++i) script += "key Down\nwait 100\n";
  script += "key Tab\nwait 100\nkey Enter\nwait 600\nkey Enter\nwait 1000\n";
  start(script);
  for (int i = 1; i <= 12; ++i) stamp(numbered(i), 2001, 2, 3);
  ASSERT_NE(openCurve("D:\\F01.ISO"), nullptr);
  const auto before = modified("F01.ISO");
  runDialog(filedialog::DialogMode::save);

  EXPECT_NE(modified("F01.ISO"), before);
  EXPECT_EQ(modified("F11.ISO"), before);
}

TEST_F(SaveDialog, ANewDirectoryKeepsTheNameAndANewFileIsWrittenAtOnce) {
  writeIsotherm("STEARIC.ISO");
  // Written only so that SUB exists. It holds no STEARIC.ISO, so saving there raises no prompt and
  // the script needs no second Enter.
  folder.write("SUB/OTHER.DPS", "");
  // File list, Save, directory list: Enter there goes into SUB; then back to Save.
  start(
      "wait 800\nkey Tab\nwait 100\nkey Tab\nwait 100\nkey Enter\nwait 500\n"
      "key Tab\nwait 100\nkey Tab\nwait 100\nkey Tab\nwait 100\nkey Tab\nwait 100\n"
      "key Tab\nwait 100\nkey Tab\nwait 100\nkey Enter\nwait 1000\n");
  // The six Tabs after entering SUB go from the directory list past the drive bar, mask bar,
  // Cancel, name field and file list to "Save".
  ASSERT_NE(openCurve("D:\\STEARIC.ISO"), nullptr);
  runDialog(filedialog::DialogMode::save);

  EXPECT_TRUE(folder.exists("SUB/STEARIC.ISO"));
  EXPECT_EQ(graph::session().currentPath, "D:\\SUB\\STEARIC.ISO");
  EXPECT_EQ(dataDirectory, "D:\\SUB\\");
}

TEST_F(SaveDialog, TextNamesAreNotSaved) {
  writeIsotherm("STEARIC.ISO");
  std::string script = "wait 800\n";
  for (int i = 0; i < 6; ++i) script += "key Tab\nwait 100\n";  // the name field
  script += "key Enter\nwait 300\n";
  // "STEARIC.ISO" has eleven characters, and one Del removes each.
  for (int i = 0; i < 11; ++i) script += "key Del\nwait 100\n";
  script += "type OUT.TXT\nwait 200\nkey Enter\nwait 300\n";
  script += "key Tab\nwait 100\nkey Enter\nwait 500\nkey Esc\nwait 300\n";  // Save, then Esc
  start(script);
  ASSERT_NE(openCurve("D:\\STEARIC.ISO"), nullptr);
  runDialog(filedialog::DialogMode::save);

  // The typed name is taken as the current path even though nothing is written under it.
  EXPECT_EQ(graph::session().currentPath, "D:\\OUT.TXT");
  EXPECT_FALSE(folder.exists("OUT.TXT"));
}

}  // namespace
}  // namespace filedialog_test
