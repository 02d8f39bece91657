/*
 * Checks the script text parser, the backend that replays parsed commands in virtual time, and the
 * mouse driver's memory of quick taps. Parser tests pass text straight to parseScript and look at
 * the command list or at the ScriptEnded it throws. Replay tests install a ScriptBackend in the
 * machine and then poll the keyboard or clock, because polling moves the script forward, until a
 * key shows up or ScriptEnded comes out of a poll. The mouse test feeds hardware events to a
 * driver over a NullBackend, with no script.
 */
#include "platform/script_backend.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/machine.h"
#include "platform/mouse_driver.h"

namespace platform {
namespace {

// An empty result means the text was accepted; a rejected text must also carry status 2.
std::string parseError(std::string_view text) {
  try {
    parseScript(text, "s.txt");
  } catch (const ScriptEnded& e) {
    EXPECT_EQ(e.status, 2);
    return e.message;
  }
  return "";
}

TEST(ScriptParser, NamesTheLineOfAMalformedCommand) {
  EXPECT_NE(parseError("wait 10\n\n# note\njump 3 4\n").find("s.txt line 4"), std::string::npos);
  EXPECT_NE(parseError("move 10\n").find("line 1"), std::string::npos);
  EXPECT_NE(parseError("wait ten\n").find("line 1"), std::string::npos);
  EXPECT_NE(parseError("key Hyper\n").find("unknown key"), std::string::npos);
  EXPECT_NE(parseError("click middle\n").find("line 1"), std::string::npos);
  // A # is accepted after a number, as the argument of key and inside typed text.
  EXPECT_EQ(parseError("wait 5 # comment\nkey #\ntype a # b\n"), "");
}

TEST(ScriptParser, ClickIsPressWaitRelease) {
  const auto commands = parseScript("click right", "s");
  // One script line becomes three commands, so list indexes do not match line numbers.
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::kPress);
  EXPECT_EQ(commands[0].a, 2);
  EXPECT_EQ(commands[1].kind, ScriptCommand::Kind::kWait);
  EXPECT_EQ(commands[1].a, 60);
  EXPECT_EQ(commands[2].kind, ScriptCommand::Kind::kRelease);
}

TEST(ScriptParser, TypeKeepsSpacesAndHashes) {
  const auto commands = parseScript("type a #b", "s");
  // The strokes are a, space, # and b: nothing is trimmed or cut off as a comment.
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[1].key.character, ' ');
  EXPECT_EQ(commands[2].key.character, '#');
}

struct NamedKey {
  const char* name;
  KeyStroke key;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in NamedKey's namespace.
void PrintTo(const NamedKey& c, std::ostream* os) {
  *os << c.name;
}

class KeyNames : public ::testing::TestWithParam<NamedKey> {};

TEST_P(KeyNames, GiveBiosCharacterAndScanCodes) {
  EXPECT_EQ(keyStrokeForName(GetParam().name), GetParam().key);
}

// Each pair is character, then scan code. Keys without a character give 0, and Ctrl with a letter
// gives its control code: X is 88, less 64 makes 24.
INSTANTIATE_TEST_SUITE_P(Keys, KeyNames,
                         ::testing::Values(NamedKey{"Enter", {13, 0x1C}},
                                           NamedKey{"Esc", {27, 0x01}}, NamedKey{"Up", {0, 72}},
                                           NamedKey{"Ctrl+X", {24, 0x2D}},
                                           NamedKey{"Alt+O", {0, 0x18}}, NamedKey{"a", {'a', 0x1E}},
                                           NamedKey{"M", {'M', 0x32}}, NamedKey{"5", {'5', 0x06}},
                                           NamedKey{"Ctrl+Right", {0, 116}},
                                           NamedKey{"Del", {0, 83}}));

class ScriptRun : public ::testing::Test {
 protected:
  ScriptBackend& install(std::string_view text) {
    auto backend = std::make_unique<ScriptBackend>(parseScript(text, "t"), 1000);
    // Taken before the move: the object keeps its address when the machine takes ownership, so the
    // reference lasts as long as that backend stays installed.
    auto& ref = *backend;
    installMachine(std::move(backend));
    return ref;
  }
};

TEST_F(ScriptRun, WaitHoldsLaterCommandsBackInVirtualTime) {
  install("wait 100\nkey a\nwait 1000");
  auto& keyboard = machine().keyboard;
  int polls = 0;
  while (!keyboard.peek()) ++polls;
  // One poll advances the clock by about 1 ms here, so a wait of 100 costs about 100 empty polls.
  EXPECT_GE(polls, 99);
  EXPECT_LE(polls, 101);
}

TEST_F(ScriptRun, EndsWithStatusZeroHalfASecondAfterTheLastCommand) {
  install("key a");
  const auto start = machine().backend().milliseconds();
  try {
    // Only ScriptEnded leaves this loop; peeking never takes the key, and the script ends all the
    // same.
    for (;;) machine().keyboard.peek();
  } catch (const ScriptEnded& end) {
    EXPECT_EQ(end.status, 0);
  }
  EXPECT_NEAR(static_cast<double>(machine().backend().milliseconds() - start),
              ScriptBackend::kGraceMilliseconds, 2);
}

TEST_F(ScriptRun, FailedPixelCheckEndsWithStatusTwoNamingTheLine) {
  install("wait 1\npixel 5 5 3\nwait 1000");
  machine().graphics.initGraph();
  try {
    for (;;) machine().clock.ticks();
  } catch (const ScriptEnded& end) {
    EXPECT_EQ(end.status, 2);
    EXPECT_NE(end.message.find("line 2"), std::string::npos) << end.message;
  }
}

TEST_F(ScriptRun, MatchingPixelCheckPasses) {
  install("wait 1\npixel 5 5 3\n");
  machine().graphics.initGraph();
  // Drawn before the first tick, since the ticks below bring the pixel check due.
  machine().graphics.putPixel(5, 5, 3);
  try {
    for (;;) machine().clock.ticks();
  } catch (const ScriptEnded& end) {
    EXPECT_EQ(end.status, 0) << end.message;
  }
}

}  // namespace
TEST(MouseDriverPresses, AQuickTapIsSeenByTheNextRead) {
  NullBackend backend;
  MouseDriver mouse(backend);
  // Press and release arrive between two reads of the program.
  mouse.hardwareButtons(1);
  mouse.hardwareButtons(0);
  // Reading a tap uses it up, through pressInfo or status alike; afterwards the real button state
  // shows.
  EXPECT_EQ(mouse.pressInfo(1), 1);
  EXPECT_EQ(mouse.pressInfo(1), 0) << "shown once";
  mouse.hardwareButtons(2);
  mouse.hardwareButtons(0);
  EXPECT_EQ(mouse.status().buttons, 2);
  EXPECT_EQ(mouse.status().buttons, 0);
  mouse.hardwareButtons(1);
  EXPECT_EQ(mouse.status().buttons, 1);
  EXPECT_EQ(mouse.status().buttons, 1) << "a held button stays down";
  mouse.hardwareButtons(0);
  // The press was already reported while held, so its release leaves no tap behind.
  EXPECT_EQ(mouse.status().buttons, 0);

  // Reads of the pointer's place alone, as a loop makes them before it reads the buttons,
  // leave the tap for that read; a tap the pointer has moved on from is not reported.
  mouse.hardwareButtons(1);
  mouse.hardwareButtons(0);
  EXPECT_EQ(mouse.position().x, 320);
  EXPECT_EQ(mouse.position().y, 240);
  EXPECT_EQ(mouse.pressInfo(1), 1);
  EXPECT_EQ(mouse.pressInfo(1), 0);
  mouse.hardwareButtons(1);
  mouse.hardwareButtons(0);
  // The pointer already stands at (320, 240), so this does not count as moving on.
  mouse.hardwareMove(320, 240);
  EXPECT_EQ(mouse.pressInfo(1), 1) << "no move: the tap stays";
  mouse.hardwareButtons(1);
  mouse.hardwareButtons(0);
  mouse.hardwareMove(400, 100);
  EXPECT_EQ(mouse.pressInfo(1), 0);
}

TEST(ScriptParser, CloseAsksTheProgramToEnd) {
  const auto commands = parseScript("close\n", "t");
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::kClose);
  EXPECT_THROW(parseScript("close now\n", "t"), ScriptEnded);
}

TEST(ScriptParser, SignalNamesOneOfTheTerminationSignals) {
  const auto commands = parseScript("signal TERM\nsignal INT\nsignal HUP\n", "t");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::kSignal);
  EXPECT_EQ(commands[0].a, SIGTERM);
  EXPECT_EQ(commands[1].a, SIGINT);
  EXPECT_EQ(commands[2].a, SIGHUP);
  // In turn: no name, a signal outside the accepted three, a number instead of a name, and an
  // extra word.
  for (const char* bad : {"signal\n", "signal KILL\n", "signal 9\n", "signal TERM now\n"}) {
    EXPECT_THROW(parseScript(bad, "t"), ScriptEnded) << bad;
  }
}

}  // namespace platform
