/*
 * Drives the whole program through start-up, its main bar, the quit prompt and the ways a run can
 * end. Each test prepares a temporary folder, in most cases with a mofrel.cfg, runs a script of
 * timed input there and then looks at the exit status and what is left on disk. The "pixel" lines
 * are checks made during the run at that point of the script, so a test reads the status first and
 * prints the errors with it. The waits matter: a check placed too early sees the screen before the
 * program has redrawn it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/program_run.h"

namespace {

using test_support::runProgram;
using test_support::TempFolder;

// The notice box of a text of n characters: 8n + 22 wide, 38 high, centred.
struct NoticeBox {
  // Top left corner of the box on the screen.
  int x, y;
  // The integer half-width is taken from column 319, so a longer text moves the left edge
  // outwards. For 37 characters, (8 * 37 + 12) / 2 = 154 and x = 165; for 21 it is 90 and x = 229.
  explicit NoticeBox(int characters) : x(319 - (8 * characters + 12) / 2), y(230) {}
  // Expects the frame colour 7 just inside the left edge. That column depends on the text length,
  // so the check also tells a notice of the right width from others: for 37 characters it is pixel
  // (167, 238).
  std::string greyAt() const {
    return "pixel " + std::to_string(x + 2) + " " + std::to_string(y + 8) + " 7\n";
  }
  // Expects black at the pixel greyAt() uses. It proves only that this one spot is bare, so it is
  // meaningful where nothing else is drawn there.
  std::string absent() const {
    return "pixel " + std::to_string(x + 2) + " " + std::to_string(y + 8) + " 0\n";
  }
};

const NoticeBox kNotFound(37);  // Not Found "mofrel.cfg". Press any key
const NoticeBox kQuit(21);      // Do you wish to quit ?

// The Enter that dismisses the notice also opens the File pull-down, which is why the pointer is
// moved away and Esc sent before Ctrl+X. With no configuration to start from, the file written at
// exit holds the bare mask "*".
TEST(StartUp, WithoutConfigurationShowsTheNoticeAndCreatesTheFileAtExit) {
  TempFolder folder;
  const auto run = runProgram(folder, "wait 200\n" + kNotFound.greyAt() + "key Enter\nwait 300\n" +
                                          kNotFound.absent() +
                                          "move 300 200\nwait 50\nkey Esc\nwait 100\n"
                                          "key Ctrl+X\nwait 200\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(folder.read("mofrel.cfg"), "*\r\n");
}

TEST(StartUp, TheKeyThatDismissesTheNoticeIsLeftForTheMainLoop) {
  TempFolder folder;
  // Enter reaches the main loop and opens "File": its item stays pressed and the pull-down
  // stands above it with "Open" highlighted. The pointer starts over "Open", where the
  // pull-down watches only the mouse, so it is moved off before Esc closes the pull-down.
  const auto run = runProgram(folder,
                              "wait 200\nkey Enter\nwait 300\npixel 3 459 8\n"
                              "pixel 10 445 1\nmove 300 200\nwait 50\nkey Esc\n"
                              "wait 200\npixel 10 445 0\nkey Ctrl+X\nwait 200\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(folder.read("mofrel.cfg"), "*\r\n");
}

struct ConfiguredStart {
  std::string line;
};

// GoogleTest finds this overload by the argument's type and shows the configuration line when a
// case fails, instead of the raw bytes of the struct.
void PrintTo(const ConfiguredStart& c, std::ostream* os) {
  *os << c.line;
}

class Configured : public ::testing::TestWithParam<ConfiguredStart> {};

TEST_P(Configured, WritesTheSameLineBack) {
  TempFolder folder;
  // D: is mapped to "data", so D:\DATA exists for the first case and the root of D: for the
  // second.
  std::filesystem::create_directories(folder / "data/DATA");
  folder.write("start/mofrel.cfg", GetParam().line + "\r\n");
  folder.write("script.txt", "");
  const auto run = runProgram(folder, "wait 300\n" + kNotFound.absent() + "key Ctrl+X\nwait 200\n",
                              {"--drive", "C=" + (folder / "start").string(), "--drive",
                               "D=" + (folder / "data").string()});
  EXPECT_EQ(run.status, 0) << run.errors;
  // The configuration belongs to the folder mapped as C:, so none may appear in the temporary
  // folder above it.
  EXPECT_EQ(folder.read("mofrel.cfg").empty(), true) << "written into the start folder only";
  EXPECT_EQ(folder.read("start/mofrel.cfg"), GetParam().line + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Lines, Configured,
                         ::testing::Values(ConfiguredStart{"D:\\DATA\\*.ISO"},
                                           ConfiguredStart{"D:\\*.DPS"}));

// Start-up with a configuration file of the bytes given; the dialog is opened and left with
// Esc before the program ends, so its directory is what gets written back.
struct ConfigurationFile {
  const char* what;
  std::string bytes;
  // Null means that no notice is expected and the script checks for a bare screen instead.
  const char* unusableFolder;  // the folder the notice names, or none
};

void PrintTo(const ConfigurationFile& c, std::ostream* os) {
  *os << c.what;
}

class ConfigurationKept : public ::testing::TestWithParam<ConfigurationFile> {};

TEST_P(ConfigurationKept, StartsThereOrSaysSoAndWritesTheFileBackUnchanged) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "data/DATA");
  std::filesystem::create_directories(folder / "data/Données");
  folder.write("start/mofrel.cfg", GetParam().bytes);
  std::string script = "wait 300\n";
  if (GetParam().unusableFolder) {
    const std::string notice =
        "Can't use folder \"" + std::string(GetParam().unusableFolder) + "\". Press any key";
    script += NoticeBox(static_cast<int>(notice.size())).greyAt() + "key Esc\nwait 200\n";
  } else {
    script += NoticeBox(31).absent();
  }
  // With the pointer off "Open", the first Enter opens the File pull-down and the second opens the
  // dialog. The first Esc leaves the dialog, the next closes the pull-down, and only then does
  // Ctrl+X reach the main bar.
  script +=
      "move 300 100\nwait 100\nkey Enter\nwait 300\nkey Enter\nwait 800\n"
      "key Esc\nwait 300\nkey Esc\nwait 300\nkey Ctrl+X\nwait 300\n";
  const auto run = runProgram(folder, script,
                              {"--drive", "C=" + (folder / "start").string(), "--drive",
                               "D=" + (folder / "data").string()});
  EXPECT_EQ(run.status, 0) << run.errors;
  // Comparing whole files covers the line ending and whatever follows the first line: the CR-only
  // case must keep its second line, and the LF-only case must not gain a CR. An unusable folder is
  // kept as well, since none was chosen in its place.
  EXPECT_EQ(folder.read("start/mofrel.cfg"), GetParam().bytes);
}

// Only C: and D: are mapped, so Q: has no folder behind it, while D:\MISSING fails on a drive that
// does exist.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigurationKept,
    ::testing::Values(ConfigurationFile{"CrLf", "D:\\DATA\\*.ISO\r\n", nullptr},
                      ConfigurationFile{"CrOnly", "D:\\DATA\\*.ISO\rD:\\OLD\\*.DPS\r", nullptr},
                      ConfigurationFile{"LfOnly", "D:\\DATA\\*.ISO\n", nullptr},
                      ConfigurationFile{"Utf8Folder", "D:\\Données\\*.ISO\r\n", nullptr},
                      ConfigurationFile{"MissingFolder", "D:\\MISSING\\*.P_T\r\n", "D:\\MISSING\\"},
                      ConfigurationFile{"MissingDrive", "Q:\\*.ISO\r\n", "Q:\\"}));

// The counterpart of the MissingFolder case: entering a directory in the dialog changes what is
// written at exit, even though the dialog is left with Esc. Only the folder changes; the mask
// *.ISO is carried over.
TEST(StartUp, AChosenFolderReplacesOneThatCouldNotBeUsed) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "data/DATA");
  folder.write("mofrel.cfg", "D:\\MISSING\\*.ISO\r\n");
  // The directory list's first row is DATA: Tab to it, Enter goes in, Esc leaves the dialog.
  const auto run =
      runProgram(folder,
                 "wait 300\nkey Esc\nwait 200\nmove 300 100\nwait 100\nkey Enter\nwait 300\n"
                 "key Enter\nwait 800\nkey Tab\nwait 100\nkey Enter\nwait 300\nkey Esc\nwait 300\n"
                 "key Esc\nwait 300\nkey Ctrl+X\nwait 300\n",
                 {"--drive", "D=" + (folder / "data").string()});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(folder.read("mofrel.cfg"), "D:\\DATA\\*.ISO\r\n");
}

// Counted from the move, the checks fall at 120, 250 and 500 ms. Shifting one wait moves the later
// checks too, and the first must stay below 165 ms.
TEST(MainLoop, RestingOnFileOpensItsPullDownAfterAboutAFifthOfASecond) {
  TempFolder folder;
  folder.write("mofrel.cfg", "*\r\n");
  // Three ticks are about 165 ms: the item is still raised at 120 ms and shows pressed by
  // 250 ms; after the press delay the pull-down stands above it, "Open" at the bottom.
  const auto run = runProgram(folder,
                              "wait 200\nmove 20 468\nwait 120\npixel 3 459 15\n"
                              "pixel 10 445 0\nwait 130\npixel 3 459 8\nwait 250\n"
                              "pixel 10 445 1\nmove 300 200\nwait 50\n"
                              "key Esc\nwait 100\nkey Ctrl+X\nwait 200\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(folder.read("mofrel.cfg"), "*\r\n");
}

// The 1500 ms rest is far longer than the delay after which "File" opens, so a missing prompt
// means that "Exit" ignores resting. The last click, at (300, 287), lands on "Ok".
TEST(MainLoop, RestingOnExitDoesNothingButAClickAsksToQuit) {
  TempFolder folder;
  folder.write("mofrel.cfg", "*\r\n");
  const auto run = runProgram(folder, "wait 200\nmove 150 468\nwait 1500\n" + kQuit.absent() +
                                          "click left\nwait 300\n" + kQuit.greyAt() +
                                          "move 300 287\nclick left\nwait 300\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(folder.read("mofrel.cfg"), "*\r\n") << "Ok ended the program normally";
}

// The prompt is opened twice, once for each way of refusing. That it appears again after "Cancel"
// shows the main loop still takes clicks.
TEST(MainLoop, CancelAndEscKeepTheProgramRunning) {
  TempFolder folder;
  folder.write("mofrel.cfg", "*\r\n");
  // The buttons sit under the box: "Ok" from x = 279, "Cancel" right of it.
  const auto run = runProgram(
      folder, "wait 200\nmove 150 468\nclick left\nwait 300\n" + kQuit.greyAt() +
                  "move 335 280\nwait 100\nclick left\n"
                  "wait 300\n" +
                  kQuit.absent() + "move 150 468\nclick left\nwait 300\n" + kQuit.greyAt() +
                  "key Esc\nwait 300\n" + kQuit.absent() + "key Ctrl+X\nwait 300\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(folder.read("mofrel.cfg"), "*\r\n");
}

TEST(MainLoop, LeftAndRightAndTheirLettersMoveTheSelectionWithWrapAround) {
  TempFolder folder;
  folder.write("mofrel.cfg", "*\r\n");
  // The top left of each item's highlight bar: "File", "Calibrate", "Exit".
  const auto selected = [](int item) {
    // Builds one check per item, so a bar left highlighted on the old item fails too. selected(1)
    // expects 7 at x = 4, 1 at x = 49 and 7 at x = 134.
    const int xs[] = {4, 49, 134};
    std::string checks;
    for (int i = 0; i < 3; ++i) {
      checks += "pixel " + std::to_string(xs[i]) + " 461 " + (i == item ? "1" : "7") + "\n";
    }
    return checks;
  };
  // Up and Down (72, 80) are not the bar's keys; "M" and "K" share the codes of Right and
  // Left.
  const auto run = runProgram(
      folder, "wait 200\n" + selected(0) + "key Right\nwait 50\n" + selected(1) +
                  "key M\nwait 50\n" + selected(2) + "key Right\nwait 50\n" + selected(0) +
                  "key K\nwait 50\n" + selected(2) + "key Left\nwait 50\n" + selected(1) +
                  "key Up\nwait 50\nkey Down\nwait 50\n" + selected(1) + "key Ctrl+X\nwait 200\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(folder.read("mofrel.cfg"), "*\r\n") << "the program ended through Ctrl+X";
}

// The long wait and the screenshot after Ctrl+X must never be reached: a program that stopped to
// ask would still be running and would write never.png.
TEST(MainLoop, CtrlXEndsAtOnceWithoutThePrompt) {
  TempFolder folder;
  folder.write("mofrel.cfg", "D:\\*.ISO\r\n");
  const auto run = runProgram(folder, "wait 200\nkey Ctrl+X\nwait 5000\nshot never.png\n",
                              {"--drive", "D=" + folder.path().string()});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_FALSE(folder.exists("never.png"));
  EXPECT_EQ(folder.read("mofrel.cfg"), "D:\\*.ISO\r\n");
}

// The pixel is read as grey while both buttons are down and as black after both have been
// released.
TEST(MainLoop, BothButtonsShowTheMemoryNoticeUntilOneIsLetGo) {
  TempFolder folder;
  folder.write("mofrel.cfg", "*\r\n");
  const auto run = runProgram(folder,
                              "wait 200\nmove 300 100\npress left\npress right\nwait 200\n"
                              "pixel 200 238 7\nrelease right\nwait 200\n"
                              "release left\nwait 100\npixel 200 238 0\nkey Ctrl+X\n"
                              "wait 200\n");
  EXPECT_EQ(run.status, 0) << run.errors;
}

// The configuration is written when the user quits, not when the input ends. No file existed at
// the start, so one found afterwards could only come from this run.
TEST(MainLoop, AScriptThatRunsOutEndsWithoutWritingTheConfiguration) {
  TempFolder folder;
  const auto run = runProgram(folder, "wait 200\nkey Enter\nwait 200\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_FALSE(folder.exists("mofrel.cfg"));
}

TEST(Headless, AScriptThatCannotBeReadIsAnError) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "scripts");
  folder.write("locked.txt", "wait 100\n");
  std::filesystem::permissions(folder / "locked.txt", std::filesystem::perms::none);
  // Root ignores permission bits, so the file is opened here to learn whether removing them had an
  // effect; if not, the locked case is skipped.
  const bool rootReadsAnyway = std::ifstream(folder / "locked.txt").good();
  for (const std::string script : {"scripts", "missing.txt", "locked.txt"}) {
    if (script == "locked.txt" && rootReadsAnyway) continue;
    // Changing into the folder first lets the script be given by its bare name, which the error
    // message must repeat. The shell truncates stderr.txt for each command, so no message is
    // carried over from the previous case.
    const std::string command = "cd '" + folder.path().string() +
                                "' && '" LBTROUGH_BINARY "' --headless --script " + script +
                                " 2> stderr.txt";
    const int raw = std::system(command.c_str());
    // system() returns a wait status, not the exit code. A process ended by a signal has no exit
    // code and becomes -1, which cannot pass for the expected 2.
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << script;
    EXPECT_NE(folder.read("stderr.txt").find("cannot read the script " + script), std::string::npos)
        << folder.read("stderr.txt");
  }
}

}  // namespace
