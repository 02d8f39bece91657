// Every way out of the program from every place a user can be in: Exit and Ok, Ctrl+X, a
// closed window and a termination signal each end it with status 0, promptly, with the
// configuration written — in the build under test and in the Release binary users run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/app/menu_script.h"

namespace {

using menu_script::kEndPicks;
using menu_script::kEnterGraph;
using test_support::TempFolder;

// The binaries the cases run: this build's and, when it is present, the Release build's.
struct Binary {
  const char* name;
  const char* path;
};

const Binary kThisBuild{"ThisBuild", LBTROUGH_BINARY};
const Binary kRelease{"Release", LBTROUGH_RELEASE_BINARY};

// A curve menu item, counted from "Parameters" as the first; the menu opens on a right click.
std::string curveMenuItem(int item) {
  return "move 300 400\nwait 50\npress right\nwait 50\nrelease right\nwait 500\nmove 306 " +
         std::to_string(405 - 21 * item) + "\nwait 100\nclick left\nwait 800\n";
}
constexpr int kParamPanel = 1;
constexpr int kAnalysis = 3;  // "Calc Ax" of an isotherm, "K dep" of a deposition run
constexpr int kCollapse = 4;
constexpr int kPoints = 5;
constexpr int kIsothermForm = 9;
constexpr int kDepositionForm = 7;

// The window's axes become ΠA over Π, where the analysis item is "Calc Am".
const std::string kAmAxes =
    "move 20 10\nwait 50\nclick left\nwait 500\nmove 15 64\nwait 50\nclick left\nwait 1500\n"
    "move 620 470\nwait 50\nclick left\nwait 500\nmove 598 425\nwait 50\nclick left\nwait 1500\n";

std::string pickAt(int column) {
  return "move " + std::to_string(column) + " 300\nwait 100\nclick left\nwait 800\n";
}

// From the graph window back to the main bar.
const std::string kToBar = "move 300 479\nwait 800\n";
const std::string kOpenFilePullDown = "move 300 100\nwait 100\nkey Enter\nwait 300\n";
const std::string kOpenDialog = kOpenFilePullDown + "key Enter\nwait 800\n";
// A right click on the directory list's top row opens the file manager's directory menu.
const std::string kOpenFileManager =
    kOpenDialog + "move 320 214\nwait 300\nclick right\nwait 300\n";
const std::string kExitQuestion = "move 150 468\nwait 300\nclick left\nwait 300\n";
const std::string kOk = "move 300 287\nwait 300\nclick left\nwait 300\n";
// The barrier-mode toggle of a deposition run's form.
const std::string kBarrierDialog = "move 548 65\nwait 300\nclick left\nwait 800\n";
// A click in the form's "Concentr" value box starts its edit line.
const std::string kEditLine = "move 140 160\nwait 500\nclick left\nwait 300\n";

// Where the companion rule on unsaved curves asks its question at Exit and Ctrl+X, the
// script answers "discard" here; the cases whose curve changed put it after the exit.
// The question about unsaved work answered "Discard" (the button right of "Save").
const std::string kDiscardUnsavedChanges = "key Right\nwait 100\nkey Enter\nwait 500\n";

struct Place {
  const char* name;
  const char* record;  // named on the command line, or nothing
  std::string reach;   // from the main bar, once the start notice is gone
  std::string leave;   // back to the main bar, as the user would go
  bool curveChanged = false;
  // The configuration written at the end: a dialog left as Esc leaves it set its directory.
  std::string written = "*\r\n";
};

// How the program is ended once the place is reached.
enum class Ending { kExitOk, kCtrlX, kWindowClosed, kTerm, kInt, kHup };

const char* endingName(Ending ending) {
  switch (ending) {
    case Ending::kExitOk:
      return "ExitOk";
    case Ending::kCtrlX:
      return "CtrlX";
    case Ending::kWindowClosed:
      return "WindowClosed";
    case Ending::kTerm:
      return "SigTerm";
    case Ending::kInt:
      return "SigInt";
    case Ending::kHup:
      return "SigHup";
  }
  return "?";
}

std::string endingScript(const Place& place, Ending ending) {
  const std::string answer = place.curveChanged ? kDiscardUnsavedChanges : "";
  switch (ending) {
    case Ending::kExitOk:
      // With unsaved work "Exit" asks about it instead of "Do you wish to quit ?".
      return place.leave + kExitQuestion + (place.curveChanged ? answer : kOk);
    case Ending::kCtrlX:
      return place.leave + "key Ctrl+X\nwait 300\n" + answer;
    case Ending::kWindowClosed:
      return "close\nwait 300\n" + answer;
    case Ending::kTerm:
      return "signal TERM\n";
    case Ending::kInt:
      return "signal INT\n";
    case Ending::kHup:
      return "signal HUP\n";
  }
  return {};
}

const std::vector<Place>& places() {
  static const std::vector<Place> all = {
      {"MainBar", nullptr, "", ""},
      {"FilePullDown", nullptr, kOpenFilePullDown, "key Esc\nwait 300\n"},
      {"FileDialog", nullptr, kOpenDialog, "key Esc\nwait 300\nkey Esc\nwait 300\n", false,
       "C:\\*\r\n"},
      {"FileManager", nullptr, kOpenFileManager,
       "key Esc\nwait 300\nkey Esc\nwait 300\nkey Esc\nwait 300\n", false, "C:\\*\r\n"},
      {"ExitQuestion", nullptr, kExitQuestion, "key Esc\nwait 300\n"},
      {"PlainGraph", "STEARIC.ISO", kEnterGraph, kToBar},
      {"AxTable", "STEARIC.ISO",
       kEnterGraph + curveMenuItem(kAnalysis) + pickAt(150) + pickAt(250) + kEndPicks, kToBar,
       true},
      {"AmTable", "STEARIC.ISO",
       kEnterGraph + kAmAxes + curveMenuItem(kAnalysis) + pickAt(150) + pickAt(250) + kEndPicks,
       kToBar, true},
      {"CollapseTable", "STEARIC.ISO",
       kEnterGraph + curveMenuItem(kCollapse) + pickAt(150) + kEndPicks, kToBar, true},
      {"PointsTable", "STEARIC.ISO", kEnterGraph + curveMenuItem(kPoints) + pickAt(150) + kEndPicks,
       kToBar, true},
      {"KDepTable", "DIPS.DPS",
       kEnterGraph + curveMenuItem(kAnalysis) + pickAt(150) + pickAt(250) + kEndPicks, kToBar,
       true},
      // The first click of a pair: the picks ended, its row goes and nothing is left to save.
      {"CalcAxPick", "STEARIC.ISO", kEnterGraph + curveMenuItem(kAnalysis) + pickAt(150),
       kEndPicks + kToBar},
      {"CalcAmPick", "STEARIC.ISO", kEnterGraph + kAmAxes + curveMenuItem(kAnalysis) + pickAt(150),
       kEndPicks + kToBar},
      {"CollapsePick", "STEARIC.ISO", kEnterGraph + curveMenuItem(kCollapse), kEndPicks + kToBar},
      {"PointsPick", "STEARIC.ISO", kEnterGraph + curveMenuItem(kPoints), kEndPicks + kToBar},
      {"KDepPick", "DIPS.DPS", kEnterGraph + curveMenuItem(kAnalysis) + pickAt(150),
       kEndPicks + kToBar},
      // The marker of the Points pick at column 150 (its arrow right of the curve at row 137)
      // is held and moved along the curve.
      {"MarkerDrag", "STEARIC.ISO",
       kEnterGraph + curveMenuItem(kPoints) + pickAt(150) + kEndPicks +
           "move 156 137\nwait 300\npress left\nwait 100\nmove 170 137\nwait 300\n",
       "release left\nwait 300\n" + kToBar, true},
      {"ParameterForm", "STEARIC.ISO", kEnterGraph + curveMenuItem(kIsothermForm),
       "key Esc\nwait 500\n" + kToBar},
      {"EditLine", "STEARIC.ISO", kEnterGraph + curveMenuItem(kIsothermForm) + kEditLine,
       "key Esc\nwait 300\nkey Esc\nwait 500\n" + kToBar},
      {"BarrierDialog", "DIPS.DPS", kEnterGraph + curveMenuItem(kDepositionForm) + kBarrierDialog,
       "key Esc\nwait 300\nkey Esc\nwait 500\n" + kToBar},
      {"ParamPanel", "RELAX.P_T", kEnterGraph + curveMenuItem(kParamPanel), kToBar},
      {"TechParamPanel", "RELAX.P_T",
       kEnterGraph + curveMenuItem(kParamPanel) +
           "move 450 250\nwait 100\npress right\nwait 100\nrelease right\nwait 300\n",
       kToBar},
  };
  return all;
}

struct ExitCase {
  Binary binary;
  Place place;
  Ending ending;
};

void PrintTo(const ExitCase& c, std::ostream* out) {
  *out << c.binary.name << ' ' << c.place.name << ' ' << endingName(c.ending);
}

// Runs the binary headless in the folder with the script, killing it when it has not ended
// after the limit: a run that hangs fails instead of blocking the suite.
struct Outcome {
  bool ended = false;
  int status = -1;
  bool signalled = false;
  std::chrono::milliseconds took{};
};

Outcome runWithLimit(const std::string& binary, const TempFolder& folder,
                     const std::vector<std::string>& arguments, std::chrono::seconds limit) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.path().c_str()) != 0) _exit(127);
    // A signal keeps unsaved work in recovery copies: beside the folder, not in the home.
    setenv("XDG_STATE_HOME", folder.stateHome().c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!freopen("stderr.txt", "w", stderr) || !freopen("/dev/null", "r", stdin)) _exit(127);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  Outcome outcome;
  for (;;) {
    int raw = 0;
    if (waitpid(child, &raw, WNOHANG) == child) {
      outcome.ended = true;
      outcome.signalled = WIFSIGNALED(raw);
      outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
      break;
    }
    if (std::chrono::steady_clock::now() - start > limit) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  outcome.took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  return outcome;
}

class ExitPath : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitPath, EndsWithStatusZeroAndWritesTheConfiguration) {
  const auto& [binary, place, ending] = GetParam();
  if (!std::filesystem::exists(binary.path)) {
    GTEST_SKIP() << binary.path << " is not built (scripts/test builds it first)";
  }
  TempFolder folder;
  std::vector<std::string> arguments = {"--headless", "--script", "script.txt"};
  if (place.record != nullptr) {
    menu_script::copySample(folder, place.record, place.record);
    arguments.push_back(place.record);
  }
  // No configuration at the start: its notice is dismissed, and the program writes one at
  // the end. A shot long after the ending shows the program still running.
  folder.write("script.txt", "wait 300\nkey Esc\nwait 300\n" + place.reach +
                                 endingScript(place, ending) + "wait 2000\nshot never.png\n");
  const Outcome outcome = runWithLimit(binary.path, folder, arguments, std::chrono::seconds(20));
  ASSERT_TRUE(outcome.ended) << "still running after " << outcome.took.count() << " ms";
  EXPECT_FALSE(outcome.signalled) << folder.read("stderr.txt");
  EXPECT_EQ(outcome.status, 0) << folder.read("stderr.txt");
  EXPECT_FALSE(folder.exists("never.png")) << "the ending did not end the program";
  EXPECT_EQ(folder.read("mofrel.cfg"), place.written);
}

// Every place with every ending; SIGINT and SIGHUP, which take the same way as SIGTERM, from
// a pick that waits for a click.
std::vector<ExitCase> exitCases() {
  std::vector<Binary> binaries = {kThisBuild};
  if (std::string(kRelease.path) != kThisBuild.path) binaries.push_back(kRelease);
  std::vector<ExitCase> cases;
  for (const Binary& binary : binaries) {
    for (const Place& place : places()) {
      for (const Ending ending :
           {Ending::kExitOk, Ending::kCtrlX, Ending::kWindowClosed, Ending::kTerm}) {
        cases.push_back({binary, place, ending});
      }
      if (std::string_view(place.name) == "CalcAxPick") {
        cases.push_back({binary, place, Ending::kInt});
        cases.push_back({binary, place, Ending::kHup});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Everywhere, ExitPath, ::testing::ValuesIn(exitCases()),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                           return std::string(info.param.binary.name) + "_" +
                                  info.param.place.name + "_" + endingName(info.param.ending);
                         });

}  // namespace
