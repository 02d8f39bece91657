// Unsaved work in the whole program: leaving it or closing a window with a changed curve asks
// whether to save, discard or go back; a script's end and a termination signal keep the work
// in recovery copies, which the next start names.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/menu_script.h"
#include "tests/support/record_run.h"

namespace {

namespace fs = std::filesystem;
using menu_script::chooseCurveMenuItem;
using menu_script::kEnterGraph;
using menu_script::noticeUp;
using test_support::runProgram;
using test_support::TempFolder;

constexpr int kAxMenuCloseCurve = 6;
constexpr int kAxMenuCloseWin = 7;
constexpr int kAxMenuEdit = 9;

// M of the sample's form becomes 300, and "Ok" takes it into the curve.
std::string editMolarMass() {
  std::string keys = "key End\nwait 100\n";
  for (int i = 0; i < 6; ++i) keys += "key Backspace\nwait 100\n";
  return kEnterGraph + chooseCurveMenuItem(kAxMenuEdit) +
         "move 120 88\nwait 500\nclick left\nwait 150\n" + keys +
         "type 300\nwait 100\nkey Enter\nwait 100\nmove 455 327\nwait 100\nclick left\nwait 1500\n";
}

const std::string kToBar = "move 300 479\nwait 800\n";
// The question names the one changed curve.
const std::string kQuestion = "Not saved: \"STEARIC.ISO\". Save it ?";
const std::string kQuestionUp = noticeUp(static_cast<int>(kQuestion.size()));
// The answers: the first button, "Save", has the cursor.
const std::string kSaveAnswer = "key Enter\nwait 1500\n";
const std::string kDiscardAnswer = "key Right\nwait 100\nkey Enter\nwait 500\n";
const std::string kGoBackAnswer = "key Esc\nwait 500\n";
// Written only while the program still runs.
const std::string kStillRunning = "wait 1000\nshot running.png\n";

std::vector<std::uint8_t> bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> recoveryCopies(const TempFolder& folder) {
  std::vector<fs::path> copies;
  const fs::path place = folder.stateHome() / "lbtrough" / "recovery";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(place, error)) {
    if (!entry.path().filename().string().starts_with('.')) copies.push_back(entry.path());
  }
  std::sort(copies.begin(), copies.end());
  return copies;
}

class UnsavedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("mofrel.cfg", "C:\\*.ISO\r\n");
    menu_script::copySample(folder, "STEARIC.ISO", "STEARIC.ISO");
    original = bytes(folder / "STEARIC.ISO");
  }
  test_support::ProgramRun run(const std::string& script) {
    return runProgram(folder, script, {"STEARIC.ISO"});
  }
  bool unchanged() const { return bytes(folder / "STEARIC.ISO") == original; }
  double molarMassIn(const fs::path& file) const {
    const auto json = test_support::recordInfo(folder, fs::relative(file, folder.path()).string());
    return json.at("header").at("molarMass").get<double>();
  }
  TempFolder folder;
  std::vector<std::uint8_t> original;
};

struct ExitPath {
  const char* name;
  std::string leave;           // from the graph window after the edit
  bool programEnds;            // the path ends the program (else it closes windows or a curve)
  std::string toBar = kToBar;  // back to the main bar after a path that closes
};

void PrintTo(const ExitPath& p, std::ostream* os) {
  *os << p.name;
}

class ExitWithChanges : public UnsavedRun, public ::testing::WithParamInterface<ExitPath> {
 protected:
  // Edits, leaves the path's way and gives the question that answer; where the path does not
  // end the program, it is ended from the bar.
  std::string leaveAnswering(const std::string& answer) const {
    const ExitPath& path = GetParam();
    return editMolarMass() + path.leave + kQuestionUp + answer +
           (path.programEnds ? "" : path.toBar + "key Ctrl+X\nwait 300\n") + kStillRunning;
  }
};

TEST_P(ExitWithChanges, AsksAndDiscardsOnlyWhenToldTo) {
  const auto result = run(leaveAnswering(kDiscardAnswer));
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_FALSE(folder.exists("running.png")) << "the program did not end";
  EXPECT_TRUE(unchanged());
  EXPECT_TRUE(recoveryCopies(folder).empty()) << "discarded work was kept";
}

TEST_P(ExitWithChanges, SavesWhenToldTo) {
  const auto result = run(leaveAnswering(kSaveAnswer));
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_FALSE(folder.exists("running.png")) << "the program did not end";
  EXPECT_EQ(molarMassIn(folder / "STEARIC.ISO"), 300.0);
  EXPECT_TRUE(recoveryCopies(folder).empty());
}

TEST_P(ExitWithChanges, GoesBackAndAsksAgainNextTime) {
  const ExitPath& path = GetParam();
  const auto result = run(editMolarMass() + path.leave + kQuestionUp + kGoBackAnswer +
                          "shot back.png\n" + (path.programEnds ? kToBar : path.toBar) +
                          "key Ctrl+X\nwait 300\n" + kQuestionUp + kDiscardAnswer + kStillRunning);
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(folder.exists("back.png")) << "going back ended the program";
  EXPECT_FALSE(folder.exists("running.png"));
  EXPECT_TRUE(unchanged());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ExitWithChanges,
    ::testing::Values(ExitPath{"CtrlX", kToBar + "key Ctrl+X\nwait 300\n", true},
                      ExitPath{"AltO", kToBar + "key Alt+O\nwait 300\n", true},
                      ExitPath{"Exit", kToBar + "key Left\nwait 100\nkey Enter\nwait 300\n", true},
                      ExitPath{"WindowClose", "close\nwait 500\n", true},
                      ExitPath{"CloseWin", chooseCurveMenuItem(kAxMenuCloseWin), false},
                      ExitPath{"CloseCurve", chooseCurveMenuItem(kAxMenuCloseCurve), false},
                      ExitPath{"CloseAll",
                               kToBar + "key Enter\nwait 300\n" + menu_script::runFileItem(3),
                               false, "key Esc\nwait 300\n"}));

// A text import has no record of its own: "Save" goes through the Save dialog, and leaving
// the dialog without a name keeps the program running with the work.
TEST_F(UnsavedRun, SavingATextImportAsksForItsNameAndEscGoesBack) {
  menu_script::copySample(folder, "ARACHID.TXT", "ARACHID.TXT");
  const std::string question = "Not saved: \"ARACHID.ISO\". Save it ?";
  const auto result = runProgram(
      folder,
      "wait 500\nkey Enter\nwait 1000\n" + editMolarMass() + kToBar + "key Ctrl+X\nwait 300\n" +
          noticeUp(static_cast<int>(question.size())) + kSaveAnswer + menu_script::dialogTitle() +
          "key Esc\nwait 800\nshot back.png\n" + kToBar + "key Ctrl+X\nwait 300\n" +
          kDiscardAnswer + kStillRunning,
      {"ARACHID.TXT"});
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(folder.exists("back.png")) << "the program ended with the work unsaved";
  EXPECT_FALSE(folder.exists("running.png"));
  EXPECT_TRUE(recoveryCopies(folder).empty());
}

TEST_F(UnsavedRun, WithoutChangesEveryExitIsAsQuickAsBefore) {
  for (const std::string& leave :
       {kToBar + "key Ctrl+X\nwait 300\n", std::string("close\nwait 300\n"),
        kEnterGraph + chooseCurveMenuItem(kAxMenuCloseWin) + kToBar + "key Ctrl+X\nwait 300\n"}) {
    const auto result = run("wait 500\n" + leave + kStillRunning);
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_FALSE(folder.exists("running.png")) << leave;
  }
  // Opening the form and leaving it with "Ok" untouched changes nothing either.
  const auto result = run(kEnterGraph + chooseCurveMenuItem(kAxMenuEdit) +
                          "move 455 327\nwait 100\nclick left\nwait 1500\n" + kToBar +
                          "key Ctrl+X\nwait 300\n" + kStillRunning);
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_FALSE(folder.exists("running.png"));
  EXPECT_TRUE(recoveryCopies(folder).empty());
}

// Whether standard error names the copy as kept by an earlier run.
bool namesCopy(const std::string& errors, const std::string& copy) {
  return errors.find("earlier run kept in ") != std::string::npos &&
         errors.find(copy) != std::string::npos;
}

TEST_F(UnsavedRun, AScriptsEndKeepsTheWorkAndTheNextStartNamesIt) {
  // The script ends while the question is up; the next start names the copy; then a script
  // ends at the bar, and only its copy is named next. A script run names them on standard
  // error and shows no notice that would take its input.
  auto result = run(editMolarMass() + kToBar + "key Ctrl+X\nwait 300\n");
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(unchanged());
  std::vector<fs::path> copies = recoveryCopies(folder);
  ASSERT_EQ(copies.size(), 1u);
  const std::string first = copies[0].filename().string();
  // STEARIC-YYYYMMDD-HHMMSS.ISO
  EXPECT_TRUE(first.starts_with("STEARIC-") && first.ends_with(".ISO") && first.size() == 27)
      << first;

  result = run(editMolarMass() + kToBar);
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(namesCopy(result.errors, first)) << result.errors;
  EXPECT_TRUE(unchanged());
  copies = recoveryCopies(folder);
  ASSERT_EQ(copies.size(), 2u);
  for (const fs::path& copy : copies) EXPECT_EQ(molarMassIn(copy), 300.0) << copy;
  const std::string second =
      (copies[0].filename() == first ? copies[1] : copies[0]).filename().string();

  result = run(kToBar + "key Ctrl+X\nwait 300\n" + kStillRunning);
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_FALSE(folder.exists("running.png"));
  EXPECT_TRUE(namesCopy(result.errors, second)) << result.errors;
  EXPECT_FALSE(namesCopy(result.errors, first)) << "a named copy was named again";
  result = run(kToBar + "key Ctrl+X\nwait 300\n");
  EXPECT_FALSE(namesCopy(result.errors, second)) << "a named copy was named again";
}

TEST_F(UnsavedRun, ATerminationSignalKeepsTheWorkWithoutAsking) {
  // Virtual time runs far faster than real time: these waits outlast the test.
  std::string idle;
  for (int i = 0; i < 20; ++i) idle += "wait 2000000000\n";
  folder.write("script.txt", editMolarMass() + idle);
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    const fs::path state = folder.stateHome() / std::to_string(signal);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (chdir(folder.path().c_str()) != 0) _exit(127);
      setenv("XDG_STATE_HOME", state.c_str(), 1);
      execl(LBTROUGH_BINARY, LBTROUGH_BINARY, "--headless", "--script", "script.txt", "STEARIC.ISO",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    // The edit takes some virtual seconds, a fraction of a second of real time.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    kill(child, signal);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(child, &status, WNOHANG) == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!WIFEXITED(status) && !WIFSIGNALED(status)) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      ADD_FAILURE() << "signal " << signal << " did not end the program";
    }
    EXPECT_TRUE(unchanged());
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(state / "lbtrough" / "recovery")) {
      if (!entry.path().filename().string().starts_with('.')) copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), 1u) << signal;
    EXPECT_EQ(molarMassIn(copies[0]), 300.0) << signal;
  }
}

}  // namespace
