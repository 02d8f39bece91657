// The lists' right-button menus: deleting and renaming files, making, renaming and removing
// directories, on the test's folder as drive D:.
#include <sys/stat.h>

#include "tests/filedialog/file_dialog_fixture.h"
#include "tests/support/print_case.h"
#include "ui/toolkit_state.h"

namespace filedialog_test {
namespace {

// A right click on row 0 of a list opens its menu anchored there; item i lies 22 + 21 i
// pixels above the anchor.
std::string rightClickOn(const std::string& row) {
  // Each wait lets the dialog handle one step before the next input comes. The script ends with
  // the menu open, so a call of clickItem or a key has to follow it.
  return "wait 800\nmove " + row + "\nwait 300\nclick right\nwait 300\n";
}
// A row is the text "x y" in screen pixels, split at its space. The extra 9 pixels bring the
// pointer down from the item's upper edge into its strip. For the row "100 200", item 0 is clicked
// at 120 187, item 1 at 120 166 and item 2 at 120 145. The same row must have been given to
// rightClickOn, since the menu is anchored there.
std::string clickItem(const std::string& row, int item) {
  const int x = std::stoi(row.substr(0, row.find(' '))) + 20;
  const int y = std::stoi(row.substr(row.find(' ') + 1)) - 22 - 21 * item + 9;
  return "move " + std::to_string(x) + " " + std::to_string(y) +
         "\nwait 200\nclick left\nwait 400\n";
}
// Replaces the text of the form's field, the caret starting at its left end.
std::string retype(std::size_t oldLength, const std::string& text) {
  std::string script;
  // One Del for each old character empties the field, so oldLength has to match the text the form
  // opens with: 5 for "A.ISO", 3 for "OLD", 0 for the empty form that makes a directory.
  for (std::size_t i = 0; i < oldLength; ++i) script += "key Del\nwait 50\n";
  // With an empty text nothing is typed and Enter confirms an empty field, which is how the
  // refused empty name is tested.
  if (!text.empty()) script += "type " + text + "\nwait 200\n";
  return script + "key Enter\nwait 400\n";
}

// Items count upwards from the anchor, so item 0 is the lowest. The two lists have different
// menus: index 0 deletes in the file list but makes a directory in the directory list.
constexpr int kFileDelete = 0;
constexpr int kFileRename = 1;
constexpr int kMake = 0;
constexpr int kDirectoryRename = 1;
constexpr int kDirectoryDelete = 2;
// Enter alone takes the answer that is highlighted when the question opens, which is Ok.
constexpr const char* kOk = "key Enter\nwait 400\n";
// Right moves the highlight from Ok to Cancel before Enter confirms it.
constexpr const char* kCancelAnswer = "key Right\nwait 100\nkey Enter\nwait 400\n";
// Ends the dialog, so that runDialog returns. The pointer is first moved to the upper right, away
// from the lists.
constexpr const char* kLeave = "move 600 20\nwait 200\nkey Esc\nwait 300\n";

class FileManager : public FileDialogTest {
 protected:
  // The mask and both files have to be in place before the dialog reads the directory. A.ISO is
  // then row 0 and B.ISO row 1, which the tests rely on when they click a row by number.
  void SetUp() override {
    FileDialogTest::SetUp();
    mask = ".ISO";
    writeIsotherm("A.ISO");
    writeIsotherm("B.ISO");
    original_ = folder.read("A.ISO");
  }
  // The bytes of A.ISO before the dialog runs. Comparing with them shows that a file was kept or
  // moved whole, which a check of its name alone would not.
  std::string original_;
};

TEST_F(FileManager, DeleteAfterOkErasesTheFileAndListsTheRest) {
  // The whole session is scripted before it runs: start takes the input, and runDialog then plays
  // it until the dialog is left.
  start(rightClickOn(at::fileRow(0)) + clickItem(at::fileRow(0), kFileDelete) + kOk + kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_FALSE(folder.exists("A.ISO"));
  EXPECT_TRUE(folder.exists("B.ISO"));
  EXPECT_EQ(graph::session().currentPath, "D:\\B.ISO") << "the list read again starts at B.ISO";
  EXPECT_TRUE(notices_->messages.empty());
}

TEST_F(FileManager, DeleteAsksAboutTheRowClickedAndCancelKeepsIt) {
  // The question box of "Do you wish Delete file "B.ISO"?", 32 characters, is grey from
  // x = 185.
  start(rightClickOn(at::fileRow(1)) + clickItem(at::fileRow(1), kFileDelete) +
        "pixel 187 238 7\n" + kCancelAnswer + kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_TRUE(folder.exists("A.ISO"));
  EXPECT_TRUE(folder.exists("B.ISO"));
  // The right click made row 1 the current one, and cancelling the question leaves it so.
  EXPECT_EQ(graph::session().currentPath, "D:\\B.ISO");
}

TEST_F(FileManager, AFailedDeleteGivesANoticeAndKeepsTheFile) {
  start(rightClickOn(at::fileRow(0)) + clickItem(at::fileRow(0), kFileDelete) + kOk + kLeave);
  // POSIX lets a read-only file be unlinked when its directory is writable, so the refusal
  // expected here has to come from the program's own DOS rules and not from the host system.
  ASSERT_EQ(::chmod((folder / "A.ISO").c_str(), 0444), 0);
  runDialog(filedialog::DialogMode::open);

  EXPECT_EQ(folder.read("A.ISO"), original_);
  EXPECT_EQ(notices_->messages, std::vector<std::string>{"File A.ISO could not be deleted"});
}

TEST_F(FileManager, TheKeysChooseAndEscClosesWithoutAction) {
  // Up reaches "Rename"; Esc leaves the menu, a second Esc the dialog.
  start(rightClickOn(at::fileRow(0)) + "move 150 330\nwait 200\nkey Up\nwait 100\nkey Esc\n" +
        "wait 300\n" + rightClickOn(at::fileRow(0)) + "move 150 330\nwait 200\nkey Up\nwait 100\n" +
        "key Enter\nwait 400\n" + retype(5, "C.ISO") + kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_FALSE(folder.exists("A.ISO"));
  // C.ISO can only appear if the first Esc closed just the menu: the second round needs the dialog
  // still open and A.ISO still in row 0.
  EXPECT_EQ(folder.read("C.ISO"), original_);
}

TEST_F(FileManager, ALeftClickBesideTheMenuClosesIt) {
  // The click lands beside the menu, and the closing Esc of kLeave is then left for the dialog
  // itself.
  start(rightClickOn(at::fileRow(0)) + "move 300 400\nwait 200\nclick left\nwait 300\n" + kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_TRUE(folder.exists("A.ISO"));
  EXPECT_TRUE(folder.exists("B.ISO"));
}

TEST_F(FileManager, RenameGivesTheFileTheNewNameInTheCurrentDirectory) {
  start(rightClickOn(at::fileRow(0)) + clickItem(at::fileRow(0), kFileRename) +
        "pixel 202 225 1\n"  // the form's title bar
        + retype(5, "NEW.ISO") + kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_FALSE(folder.exists("A.ISO"));
  EXPECT_EQ(folder.read("NEW.ISO"), original_);
  // The form leaves the confirmed text in the toolkit's shared state.
  EXPECT_EQ(ui::toolkit().editResult, "NEW.ISO");
  EXPECT_EQ(toneCount(700), 0);
}

// One refused rename of A.ISO: the case's name in the test's title, and the text typed into the
// form.
struct FailedRename {
  const char* name;
  const char* typed;
};

class RenameRefused : public FileManager, public testing::WithParamInterface<FailedRename> {};

// GoogleTest finds this by argument-dependent lookup, so it stays in the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const FailedRename& c, std::ostream* os) {
  test_support::printCase(c.name, os);
}

// Nothing replaces a file, and a name that is no DOS name goes nowhere.
TEST_P(RenameRefused, KeepsBothFilesWithAToneAndANotice) {
  // Taken before the dialog runs, so that the ExistingFile case can show that B.ISO was not
  // overwritten by A.ISO.
  const std::string b = folder.read("B.ISO");
  start(rightClickOn(at::fileRow(0)) + clickItem(at::fileRow(0), kFileRename) +
        retype(5, GetParam().typed) + kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_EQ(folder.read("A.ISO"), original_);
  EXPECT_EQ(folder.read("B.ISO"), b);
  EXPECT_EQ(toneCount(700), 1);
  ASSERT_EQ(notices_->messages.size(), 1u);
  // The notice repeats the typed text as it stands; for the Empty case it ends after "renamed to
  // ".
  EXPECT_EQ(notices_->messages[0],
            std::string("File A.ISO could not be renamed to ") + GetParam().typed);
}

// GoogleTest allows only letters, digits and underscores in a parameter's name, so the cases carry
// names of their own: "*.ISO" could not serve as one.
INSTANTIATE_TEST_SUITE_P(Names, RenameRefused,
                         testing::Values(FailedRename{"ExistingFile", "B.ISO"},
                                         FailedRename{"Wildcard", "*.ISO"},
                                         FailedRename{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileManager, EscInTheRenameFormChangesNothing) {
  // Del and X turn "A.ISO" into "X.ISO" in the field before Esc. This is why the test looks for
  // X.ISO, the name an unwanted rename would give.
  start(rightClickOn(at::fileRow(0)) + clickItem(at::fileRow(0), kFileRename) +
        "key Del\nwait 50\ntype X\nwait 100\nkey Esc\nwait 300\n" + kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_EQ(folder.read("A.ISO"), original_);
  EXPECT_FALSE(folder.exists("X.ISO"));
  EXPECT_EQ(toneCount(700), 0);
  EXPECT_TRUE(notices_->messages.empty());
}

// File Save keeps its own target in currentPath; the menu acts on the row clicked.
TEST_F(FileManager, InFileSaveTheRowClickedIsDeletedNotTheSaveTarget) {
  start(rightClickOn(at::fileRow(1)) + clickItem(at::fileRow(1), kFileDelete) + kOk + kLeave);
  // Opening A.ISO makes it the save target, while the script clicks row 1, B.ISO. Deleting by
  // currentPath instead of by row would therefore remove the wrong file.
  ASSERT_NE(openCurve("D:\\A.ISO"), nullptr);
  runDialog(filedialog::DialogMode::save);

  EXPECT_EQ(folder.read("A.ISO"), original_);
  EXPECT_FALSE(folder.exists("B.ISO"));
  EXPECT_EQ(graph::session().currentPath, "D:\\A.ISO");
}

// Tab and Enter on the directory list enter its top row, which shows what the list holds.
constexpr const char* kEnterTopDirectory = "key Tab\nwait 100\nkey Enter\nwait 400\n";

TEST_F(FileManager, MakeAddsTheDirectoryToTheListAndStaysWhereItWas) {
  start(rightClickOn(at::directoryRow(0)) + clickItem(at::directoryRow(0), kMake) +
        "pixel 282 225 1\n" + retype(0, "NEWDIR") + kEnterTopDirectory + kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_TRUE(std::filesystem::is_directory(folder / "NEWDIR"));
  EXPECT_EQ(dos().currentDirectory(), "D:\\NEWDIR") << "the new directory was listed";
  EXPECT_EQ(toneCount(700), 0);
}

TEST_F(FileManager, MakingAnExistingNameIsRefused) {
  // The file inside OLD would be lost if making the directory replaced the one already there.
  folder.write("OLD/KEEP.ISO", "keep");
  start(rightClickOn(at::directoryRow(0)) + clickItem(at::directoryRow(0), kMake) +
        retype(0, "OLD") + kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_EQ(folder.read("OLD/KEEP.ISO"), "keep");
  EXPECT_EQ(toneCount(700), 1);
  EXPECT_EQ(notices_->messages, std::vector<std::string>{"Directory OLD could not be made"});
  EXPECT_EQ(dos().currentDirectory(), "D:\\");
}

TEST_F(FileManager, EscInTheMakeFormMakesNothing) {
  // The script is written out because retype ends with Enter, which would confirm the form.
  start(rightClickOn(at::directoryRow(0)) + clickItem(at::directoryRow(0), kMake) +
        "type NEWDIR\nwait 100\nkey Esc\nwait 300\n" + kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_FALSE(folder.exists("NEWDIR"));
}

TEST_F(FileManager, RenameMovesTheDirectoryWithItsFiles) {
  folder.write("OLD/KEEP.ISO", "keep");
  start(rightClickOn(at::directoryRow(0)) + clickItem(at::directoryRow(0), kDirectoryRename) +
        retype(3, "FRESH") + kEnterTopDirectory + kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_FALSE(folder.exists("OLD"));
  EXPECT_EQ(folder.read("FRESH/KEEP.ISO"), "keep");
  EXPECT_EQ(dos().currentDirectory(), "D:\\FRESH");
}

TEST_F(FileManager, RenamingADirectoryOntoAnotherIsRefused) {
  folder.write("OLD/KEEP.ISO", "keep");
  folder.write("THERE/MINE.ISO", "mine");
  start(rightClickOn(at::directoryRow(0)) + clickItem(at::directoryRow(0), kDirectoryRename) +
        retype(3, "THERE") + kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_EQ(folder.read("OLD/KEEP.ISO"), "keep");
  EXPECT_EQ(folder.read("THERE/MINE.ISO"), "mine");
  // A move into the target, as the shell's mv does with an existing directory, would put OLD below
  // THERE. Together the three checks show that neither directory was merged, nested or replaced.
  EXPECT_FALSE(folder.exists("THERE/KEEP.ISO"));
  EXPECT_EQ(notices_->messages,
            std::vector<std::string>{"Directory OLD could not be renamed to THERE"});
}

TEST_F(FileManager, DeleteRemovesAnEmptyDirectory) {
  // Created directly, since writing a file would leave it not empty. EMPTY sorts before FULL and
  // so takes row 0, the row clicked.
  std::filesystem::create_directory(folder / "EMPTY");
  folder.write("FULL/KEEP.ISO", "keep");
  start(rightClickOn(at::directoryRow(0)) + clickItem(at::directoryRow(0), kDirectoryDelete) +
        kEnterTopDirectory + kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_FALSE(folder.exists("EMPTY"));
  EXPECT_EQ(dos().currentDirectory(), "D:\\FULL") << "FULL is now the top row";
  EXPECT_EQ(toneCount(700), 0);
}

TEST_F(FileManager, ADirectoryWithFilesIsNotRemoved) {
  folder.write("FULL/KEEP.ISO", "keep");
  start(rightClickOn(at::directoryRow(0)) + clickItem(at::directoryRow(0), kDirectoryDelete) +
        kLeave);
  runDialog(filedialog::DialogMode::open);

  EXPECT_EQ(folder.read("FULL/KEEP.ISO"), "keep");
  EXPECT_EQ(toneCount(700), 1);
  EXPECT_EQ(notices_->messages,
            std::vector<std::string>{"Directory FULL could not be removed (is it empty?)"});
}

// ".." names the directory the dialog is in, which is neither removed nor renamed.
TEST_F(FileManager, TheParentRowIsNeverRemoved) {
  folder.write("SUB/IN.ISO", "in");
  start(rightClickOn(at::directoryRow(0)) + clickItem(at::directoryRow(0), kDirectoryDelete) +
        kLeave);
  // Inside a subdirectory row 0 is "..", so the menu's delete is aimed at the parent row. The
  // change has to come before runDialog, which lists the current directory.
  ASSERT_EQ(dos().changeDirectory("D:\\SUB"), platform::DosError::none);
  runDialog(filedialog::DialogMode::open);

  EXPECT_EQ(folder.read("SUB/IN.ISO"), "in");
  EXPECT_EQ(dos().currentDirectory(), "D:\\SUB");
  EXPECT_EQ(toneCount(700), 1);
}

}  // namespace
}  // namespace filedialog_test
