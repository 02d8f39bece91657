// File Open and Curve Load: what the dialog lists and shows, and what Enter and clicks open.
#include "filedialog/dialog_window.h"
#include "tests/filedialog/file_dialog_fixture.h"
#include "tests/support/print_case.h"
#include "tests/support/workbook_writer.h"
#include "ui/toolkit_state.h"

namespace filedialog_test {
namespace {

class OpenDialog : public FileDialogTest {};

// The dialog object is driven directly here, not through runDialog: open draws it and returns, so
// the screen can be examined while the dialog is up, and remove takes it down. The script holds no
// keys, just one long wait, so that it does not run out in between; nothing here would catch
// ScriptEnded.
TEST_F(OpenDialog, ListsTheDataFolderWithItsMaskAndPreviewsTheTopFile) {
  // The dialog reads the mask through the pointer given in SetUp. Under the default ".*" the top
  // row would be A.DPS; with ".ISO" it can only be B.ISO.
  writeIsotherm("B.ISO");
  writeIsotherm("A.DPS");
  writeText("C.TXT");
  folder.write("SUB/X.ISO", "");
  mask = ".ISO";
  start("wait 60000");
  filedialog::FileDialog dialog(filedialog::DialogMode::open);
  dialog.open();

  EXPECT_EQ(graph::session().currentPath, "D:\\B.ISO") << "the top row of the .ISO files";
  // The mask bar's ".ISO" and the drive bar's "d:\" are drawn pressed, their neighbours raised.
  EXPECT_EQ(screen().getPixel(392, 171), platform::kDarkGrey);
  EXPECT_EQ(screen().getPixel(318, 171), platform::kWhite);
  EXPECT_EQ(screen().getPixel(166, 321), platform::kDarkGrey);
  EXPECT_EQ(screen().getPixel(129, 321), platform::kWhite);
  // The directory line in white on grey, the file's name in blue in the name field.
  EXPECT_GT(countColour(platform::kWhite, 130, 151, 400, 164), 10);
  EXPECT_GT(countColour(platform::kBlue, 204, 173, 306, 185), 10);
  // The preview: the substance line is filled, the substrate of a deposition run is not.
  EXPECT_EQ(screen().getPixel(580, 352), platform::kBlue) << "the panel's title bar";
  EXPECT_GT(countColour(platform::kBlack, 236, 366, 578, 375), 10);
  EXPECT_EQ(countColour(platform::kBlack, 260, 448, 338, 457), 0);

  dialog.remove();
  // countColour includes both ends of its ranges, so 0 to 639 by 0 to 479 covers all 307200
  // pixels, and one coloured pixel left behind fails the check.
  EXPECT_EQ(countColour(platform::kBlack, 0, 0, 639, 479), 640 * 480) << "all put back";
}

// One way of picking the second file of the list. The text in how also ends the test's name, so it
// must be unique and made of letters, digits or underscores.
struct Choice {
  const char* how;
  const char* script;
};

class ChoosingAFile : public FileDialogTest, public testing::WithParamInterface<Choice> {};

// GoogleTest finds this overload through the namespace of Choice, so it has to stay beside it.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const Choice& c, std::ostream* os) {
  test_support::printCase(c.how, os);
}

// The keyboard and the mouse give the curve the date the list showed.
TEST_P(ChoosingAFile, OpensItInANewWindowWithItsDate) {
  writeIsotherm("A.ISO");
  writeIsotherm("B.ISO");
  start(GetParam().script);
  // Stamps go through drive D:, which start has just mapped, so they cannot come earlier. The two
  // dates differ so that taking the date of the wrong row shows up.
  stamp("A.ISO", 2001, 2, 3);
  stamp("B.ISO", 2024, 3, 5);
  runDialog(filedialog::DialogMode::open);

  ASSERT_NE(graph::session().windowList, nullptr);
  const graph::GraphWindow& window = *graph::session().windowList->firstWindow;
  EXPECT_EQ(window.nextWindow, nullptr);
  EXPECT_EQ(window.xQuantity, curve::QuantityCode::area);
  EXPECT_EQ(window.yQuantity, curve::QuantityCode::pressure);
  ASSERT_NE(window.currentCurve, nullptr);
  EXPECT_EQ(window.currentCurve->fileName, "D:\\B.ISO");
  // The date is day, month and two-digit year: 5 March 2024 becomes "05-03-24".
  EXPECT_EQ(window.currentCurve->fileDate, "05-03-24");
  EXPECT_FALSE(graph::session().noGraphWindows);
  EXPECT_FALSE(graph::session().newWindowNeeded);
  EXPECT_EQ(dataDirectory, "D:\\");
}

// Both scripts aim at row 1, B.ISO. Down moves there from row 0; the mouse goes to (150, 226),
// which is what at::fileRow(1) works out as 226 + 10 * 0.
INSTANTIATE_TEST_SUITE_P(
    Ways, ChoosingAFile,
    testing::Values(Choice{"Keyboard", "wait 800\nkey Down\nwait 200\nkey Enter\nwait 2000\n"},
                    Choice{"Mouse", "wait 800\nmove 150 226\nwait 300\nclick left\nwait 2000\n"}),
    [](const auto& info) { return std::string(info.param.how); });

TEST_F(OpenDialog, ASecondOpenAddsASecondWindow) {
  writeIsotherm("A.ISO");
  writeIsotherm("B.ISO");
  // One script serves both runs: the first Enter opens A.ISO and ends the first dialog, and the
  // second dialog goes on from the Down key. Calling start again between them would dispose of the
  // window list and lose the first window.
  start("wait 800\nkey Enter\nwait 1500\nkey Down\nwait 200\nkey Enter\nwait 1500\n");
  runDialog(filedialog::DialogMode::open);
  runDialog(filedialog::DialogMode::open);

  ASSERT_NE(graph::session().windowList, nullptr);
  const graph::GraphWindow* first = graph::session().windowList->firstWindow.get();
  ASSERT_NE(first->nextWindow, nullptr);
  EXPECT_EQ(first->currentCurve->fileName, "D:\\A.ISO");
  EXPECT_EQ(first->nextWindow->currentCurve->fileName, "D:\\B.ISO");
  EXPECT_EQ(graph::currentWindow(), first->nextWindow.get());
}

// An answer to the question about the experiment's kind, with the axes and the curve name it must
// lead to. The file on disk is a .TXT in both cases.
struct TextKind {
  const char* answer;
  bool isotherm;
  curve::QuantityCode x;
  curve::QuantityCode y;
  const char* fileName;
};

class OpeningText : public FileDialogTest, public testing::WithParamInterface<TextKind> {};

void PrintTo(const TextKind& c, std::ostream* os) {
  test_support::printCase(c.answer, os);
}

TEST_P(OpeningText, AsksTheKindFirstAndGivesItsAxes) {
  writeText("ARACHID.TXT");
  // The recorded notices give this answer without showing a box, so the script needs no key for
  // the question. True picks the first choice, "Isoterm".
  notices_->answerFirst = GetParam().isotherm;
  start("wait 800\nkey Enter\nwait 1500\n");
  runDialog(filedialog::DialogMode::open);

  // This must be an ASSERT, since the next check indexes the first question and would read past
  // the end of an empty list.
  ASSERT_EQ(notices_->questions.size(), 1u);
  EXPECT_EQ(notices_->questions[0],
            "File \"ARACHID.TXT\". Select experiments type, pls [Isoterm|Deposition]");
  const graph::GraphWindow* window = graph::currentWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->xQuantity, GetParam().x);
  EXPECT_EQ(window->yQuantity, GetParam().y);
  // The curve does not keep the .TXT name: its extension follows the kind that was answered, and
  // fromText still records where it came from.
  EXPECT_EQ(window->currentCurve->fileName, GetParam().fileName);
  EXPECT_TRUE(window->currentCurve->fromText);
}

INSTANTIATE_TEST_SUITE_P(Answers, OpeningText,
                         testing::Values(TextKind{"Isoterm", true, curve::QuantityCode::area,
                                                  curve::QuantityCode::pressure, "D:\\ARACHID.ISO"},
                                         TextKind{"Deposition", false, curve::QuantityCode::time,
                                                  curve::QuantityCode::troughArea,
                                                  "D:\\ARACHID.DPS"}),
                         [](const auto& info) { return std::string(info.param.answer); });

struct ImportFile {
  const char* hostName;
  // How the file list shows it: a name that is no DOS name gets an alias.
  bool aliased;
  // A function rather than a string, so the bytes are built when the test runs and not while the
  // parameters are being set up.
  std::string (*content)();
};

class OpeningAnImport : public FileDialogTest, public testing::WithParamInterface<ImportFile> {};

void PrintTo(const ImportFile& c, std::ostream* os) {
  test_support::printCase(c.hostName, os);
}

// The header fields are quoted because each contains a comma; unquoted, "Time, s" would split into
// two columns.
std::string csvContent() {
  return "\"Time, s\",\"Area, cm2\",\"Mma, A2\",\"pi, mN/m\"\r\n0,300,100,0\r\n10,250,80,5\r\n";
}

// The same two rows of numbers as in csvContent, so that one set of expectations serves both
// forms. The header cells are shared strings and the rest are number cells.
std::string workbookContent() {
  using namespace test_support;
  return workbookBytes({{"Data",
                         {{shared("t"), shared("S"), shared("A"), shared("Pi")},
                          {number("0"), number("300"), number("100"), number("0")},
                          {number("10"), number("250"), number("80"), number("5")}}}});
}

// A .CSV and a workbook are listed under ".*", asked for their kind as a .TXT is, and opened
// with the notice that the file gives no temperature.
TEST_P(OpeningAnImport, IsListedAskedForItsKindAndTold) {
  folder.write(GetParam().hostName, GetParam().content());
  notices_->answerFirst = true;
  start("wait 800\nkey Enter\nwait 1500\n");
  runDialog(filedialog::DialogMode::open);

  ASSERT_EQ(notices_->questions.size(), 1u);
  const std::string& question = notices_->questions[0];
  // A four-letter extension does not fit a DOS name, so arachid.xlsx is listed with an alias
  // ending in ~1.XLS. Only its first letter and its ending are checked; the characters between
  // them are left open.
  if (GetParam().aliased) {
    EXPECT_TRUE(question.starts_with("File \"A") &&
                question.find("~1.XLS\". Select") != std::string::npos)
        << question;
  } else {
    EXPECT_EQ(question, "File \"" + std::string(GetParam().hostName) +
                            "\". Select experiments type, pls [Isoterm|Deposition]");
  }
  const graph::GraphWindow* window = graph::currentWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->currentCurve, nullptr);
  EXPECT_TRUE(window->currentCurve->fileName.ends_with(".ISO")) << window->currentCurve->fileName;
  EXPECT_TRUE(window->currentCurve->fromText);
  EXPECT_EQ(curve::pointCount(*window->currentCurve), 2u);
  // The largest value of the third column, 100 and 80. The second column would have given 300, so
  // this also shows that the columns were told apart.
  EXPECT_EQ(window->currentCurve->ranges.areaMax, 100);
  // The string is split after \xF8, the degree sign of the DOS code page 437, because a hex escape
  // takes in every hex digit that follows and would swallow the C.
  EXPECT_EQ(notices_->messages,
            (std::vector<std::string>{"no temperature in the file: n uses 0 \xF8"
                                      "C until one is entered in Edit"}));
}

INSTANTIATE_TEST_SUITE_P(Forms, OpeningAnImport,
                         testing::Values(ImportFile{"ARACHID.CSV", false, csvContent},
                                         ImportFile{"arachid.xlsx", true, workbookContent}),
                         [](const auto& info) {
                           // The suffix is not taken from hostName, because a test name may not
                           // contain the dot.
                           return std::string(info.param.aliased ? "Workbook" : "Csv");
                         });

TEST_F(OpenDialog, AnotherExtensionIsRefusedWithATone) {
  writeIsotherm("A.ISO");
  // The file does exist, so the refusal can only come from its extension.
  folder.write("NOTES.BAK", "not a curve");
  // Tab five times reaches the name field; its text "A.ISO" is replaced by a typed name, and
  // Enter there passes the focus round to the file list.
  std::string script = "wait 800\n";
  for (int i = 0; i < 5; ++i) script += "key Tab\nwait 100\n";
  script += "key Enter\nwait 300\n";
  // One Del for each of the five characters of "A.ISO".
  for (int i = 0; i < 5; ++i) script += "key Del\nwait 100\n";
  script +=
      "type NOTES.BAK\nwait 200\nkey Enter\nwait 500\nkey Enter\nwait 500\nkey Esc\nwait 300\n";
  start(script);
  runDialog(filedialog::DialogMode::open);

  EXPECT_EQ(graph::session().currentPath, "D:\\NOTES.BAK");
  // The tone sounds once, for the Enter on the file list; the Enter that ended the editing adds
  // none.
  EXPECT_EQ(toneCount(650), 1);
  EXPECT_EQ(graph::session().windowList, nullptr);
  // The last key is Esc, so the dialog was still open after the refusal.
  EXPECT_EQ(ui::toolkit().lastKey, 27);
}

TEST_F(OpenDialog, CurveLoadAddsTheFileToTheCurrentWindow) {
  writeIsotherm("A.ISO");
  writeIsotherm("B.ISO");
  start("wait 800\nkey Down\nwait 200\nkey Enter\nwait 1500\n");
  // This has to follow start, which maps D: and disposes of the window list; a curve opened
  // earlier would be gone. The script's keys are left for the dialog.
  curve::Curve* first = openCurve("D:\\A.ISO");
  ASSERT_NE(first, nullptr);
  runDialog(filedialog::DialogMode::load);

  const graph::GraphWindow* window = graph::currentWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->nextWindow, nullptr);
  // The loaded curve is linked behind the first one, and the first stays current.
  ASSERT_NE(first->nextCurve, nullptr);
  EXPECT_EQ(first->nextCurve->fileName, "D:\\B.ISO");
  EXPECT_EQ(window->currentCurve, first);
}

TEST_F(OpenDialog, ScrollButtonsMoveTheRowAndRepeatWhileHeld) {
  // Twelve files are more than the ten rows of a page. The leading zero keeps the names in numeric
  // order, which the string comparisons at the end rely on.
  for (int i = 1; i <= 12; ++i)
    writeIsotherm("F" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".ISO");
  start(std::string("wait 800\nmove ") + at::kFileScrollDown +
        "\nclick left\nwait 400\nkey Esc\nwait 300\n");
  runDialog(filedialog::DialogMode::open);
  EXPECT_EQ(graph::session().currentPath, "D:\\F02.ISO") << "one click, one row";

  // A fresh script for a second dialog over the same files. The button is held for 1000 ms, then
  // one click on the up button takes one row back.
  start(std::string("wait 800\nmove ") + at::kFileScrollDown +
        "\npress left\nwait 1000\nrelease left\nwait 300\nmove " + at::kFileScrollUp +
        "\nclick left\nwait 400\nkey Esc\nwait 300\n");
  runDialog(filedialog::DialogMode::open);
  const std::string held = graph::session().currentPath;
  // Both bounds are exclusive, so F05 to F08 pass. At about 170 ms a row, a second gives five or
  // six rows, less the one taken back; the margin absorbs differences in timing.
  EXPECT_GT(held, "D:\\F04.ISO") << "held for a second: a row every 170 ms or so";
  EXPECT_LT(held, "D:\\F09.ISO");
}

}  // namespace
}  // namespace filedialog_test
