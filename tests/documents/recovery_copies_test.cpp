// Where recovery copies go, how they are named, and which of them a start names.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "documents/recovery_copies.h"
#include "files/file_notices.h"
#include "tests/support/recording_notices.h"

namespace {

namespace fs = std::filesystem;
using documents::recoveryFolder;
using documents::recoveryName;
using documents::takeUnannouncedCopies;

// An absolute state home wins over the home folder, which is used only when the state home is
// relative, empty or null.
TEST(RecoveryFolder, FollowsTheStateHomeOrTheHomeFolder) {
  EXPECT_EQ(recoveryFolder("/x/state", "/home/lab"), fs::path("/x/state/lbtrough/recovery"));
  // A relative or empty state home is not one.
  for (const char* state : {"relative/state", "", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(recoveryFolder(state, "/home/lab"),
              fs::path("/home/lab/.local/state/lbtrough/recovery"));
  }
  // With neither folder to build on, the result is empty rather than a relative path.
  EXPECT_EQ(recoveryFolder(nullptr, nullptr), std::nullopt);
}

TEST(RecoveryName, AddsTheDateAndTimeAndCountsOnInsteadOfReplacing) {
  // std::tm counts years from 1900 and months from 0, so year 127, month 0 and day 2 become
  // 20270102 in the name.
  std::tm when{};
  when.tm_year = 2027 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 2;
  when.tm_hour = 14;
  when.tm_min = 15;
  when.tm_sec = 3;
  std::set<std::string> taken;
  // Each name given out is added to taken, so the next call with the same time collides and has to
  // count on: first no suffix, then -2, then -3. The first copy itself counts as number 1.
  const auto name = [&] {
    const std::string n = recoveryName("STEARIC", ".ISO", when,
                                       [&](const std::string& s) { return taken.contains(s); });
    taken.insert(n);
    return n;
  };
  EXPECT_EQ(name(), "STEARIC-20270102-141503.ISO");
  EXPECT_EQ(name(), "STEARIC-20270102-141503-2.ISO");
  EXPECT_EQ(name(), "STEARIC-20270102-141503-3.ISO");
}

TEST(UnannouncedCopies, AreNamedOnceAndCopiesTakenAwayAreForgotten) {
  // mkdtemp writes the unique letters over the X's in place, so it needs a writable string and not
  // a literal.
  std::string pattern = (fs::temp_directory_path() / "lbrecXXXXXX").string();
  const fs::path folder = ::mkdtemp(pattern.data());
  const auto put = [&](const std::string& name) { std::ofstream(folder / name) << "x"; };
  // B is written before A, while the expected list has A first: the result is in name order, not
  // in order of creation.
  put("B-20270102-141503.ISO");
  put("A-20270102-141503.DPS");
  // A subfolder is not a copy and must not appear in the list.
  fs::create_directory(folder / "sub");
  EXPECT_EQ(takeUnannouncedCopies(folder),
            (std::vector<std::string>{"A-20270102-141503.DPS", "B-20270102-141503.ISO"}));
  // The call above has already marked both names as announced, so nothing is left although the
  // files are still there.
  EXPECT_TRUE(takeUnannouncedCopies(folder).empty());
  put("C-20270102-141503.ISO");
  // A is absent during the next call, which reports only C and lets go of A's name.
  fs::remove(folder / "A-20270102-141503.DPS");
  EXPECT_EQ(takeUnannouncedCopies(folder), (std::vector<std::string>{"C-20270102-141503.ISO"}));
  // A copy put back under a forgotten name is new again.
  put("A-20270102-141503.DPS");
  EXPECT_EQ(takeUnannouncedCopies(folder), (std::vector<std::string>{"A-20270102-141503.DPS"}));
  fs::remove_all(folder);
}

// A start with a window names each new copy in a message and then the folder, once.
TEST(RecoveryNotice, NamesEachNewCopyAndTheFolderOnce) {
  std::string pattern = (fs::temp_directory_path() / "lbstateXXXXXX").string();
  const fs::path state = ::mkdtemp(pattern.data());
  const fs::path folder = state / "lbtrough" / "recovery";
  fs::create_directories(folder);
  std::ofstream(folder / "STEARIC-20270102-141503.ISO") << "x";
  const char* before = std::getenv("XDG_STATE_HOME");
  // The text is copied because setenv may invalidate the pointer from getenv. Afterwards before
  // serves only to tell an unset variable from an empty one.
  const std::string saved = before != nullptr ? before : "";
  setenv("XDG_STATE_HOME", state.c_str(), 1);
  // The unique_ptr made on the next line owns the recorder, so this pointer may be used only until
  // the previous notices are installed again.
  auto* notices = new test_support::RecordingNotices;
  auto previous = files::installFileNotices(std::unique_ptr<files::FileNotices>(notices));

  documents::announceRecoveryCopies(true);
  // One message for the single copy and one for the folder; the assertion stops the test before
  // the indexing below if either is absent.
  ASSERT_EQ(notices->messages.size(), 2u);
  EXPECT_EQ(notices->messages[0], "Unsaved work kept in STEARIC-20270102-141503.ISO");
  EXPECT_NE(notices->messages[1].find("lbtrough/recovery"), std::string::npos)
      << notices->messages[1];
  // With no new copy the folder message is left out too, so the count stays at 2.
  documents::announceRecoveryCopies(true);
  EXPECT_EQ(notices->messages.size(), 2u) << "a named copy was named again";

  files::installFileNotices(std::move(previous));
  if (before != nullptr) {
    setenv("XDG_STATE_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_STATE_HOME");
  }
  fs::remove_all(state);
}

}  // namespace
