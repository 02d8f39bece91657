#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/program_run.h"

namespace {

using test_support::TempFolder;

// An unprivileged account: root may write into any folder, so as root the program is run as
// this user to meet a folder it really cannot write.
constexpr int kNobody = 65534;

struct UserRun {
  int status = -1;
  std::string errors;
};

// Runs the program headless from start with home as $HOME and no $XDG_CONFIG_HOME, as an
// unprivileged user.
UserRun runFrom(const TempFolder& folder, const std::filesystem::path& start,
                const std::filesystem::path& home, const std::string& script) {
  folder.write("script.txt", script);
  const std::string asUser = geteuid() == 0
                                 ? "setpriv --reuid=" + std::to_string(kNobody) +
                                       " --regid=" + std::to_string(kNobody) + " --clear-groups "
                                 : "";
  const std::string command =
      "cd '" + start.string() + "' && env -u XDG_CONFIG_HOME HOME='" + home.string() + "' " +
      asUser + "'" LBTROUGH_BINARY "' --headless --script '" + (folder / "script.txt").string() +
      "' 2> '" + (folder / "stderr.txt").string() + "' < /dev/null";
  const int raw = std::system(command.c_str());
  UserRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.errors = folder.read("stderr.txt");
  return run;
}

void handTo(const std::filesystem::path& path, int user) {
  if (geteuid() != 0) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
    ASSERT_EQ(chown(entry.path().c_str(), user, user), 0) << entry.path();
  ASSERT_EQ(chown(path.c_str(), user, user), 0);
}

// The notice box of "Not Found "mofrel.cfg". Press any key" stands at (165, 230): its grey edge
// tells it is up.
const std::string kNoticeShown = "pixel 167 238 7\n";
const std::string kNoNotice = "pixel 167 238 0\n";
// The key that dismisses the notice opens "File" in the main loop; Esc closes it again (with
// the pointer off the pull-down, which watches only the mouse while it rests on an item).
const std::string kDismissAndQuit =
    "key Enter\nwait 300\nmove 300 200\nwait 50\nkey Esc\nwait 100\nkey Ctrl+X\nwait 200\n";

TEST(ConfigurationPlace, AnUnwritableStartFolderKeepsTheConfigurationInTheUsersFolder) {
  if (geteuid() == 0 && system("command -v setpriv > /dev/null") != 0)
    GTEST_SKIP() << "needs setpriv to run as an unprivileged user";
  TempFolder folder;
  const auto start = folder / "start";
  const auto home = folder / "home";
  std::filesystem::create_directories(start);
  std::filesystem::create_directories(home);
  handTo(folder.path(), kNobody);
  chmod(start.c_str(), 0555);

  const UserRun first = runFrom(folder, start, home, "wait 200\n" + kNoticeShown + kDismissAndQuit);
  ASSERT_EQ(first.status, 0) << first.errors;
  EXPECT_FALSE(std::filesystem::exists(start / "mofrel.cfg"));
  const auto written = home / ".config" / "lbtrough" / "mofrel.cfg";
  ASSERT_TRUE(std::filesystem::exists(written)) << first.errors;
  EXPECT_EQ(folder.read("home/.config/lbtrough/mofrel.cfg"), "*\r\n");

  // The next start finds it there: no notice, and the line it holds comes back unchanged.
  folder.write("home/.config/lbtrough/mofrel.cfg", "*.DPS\r\n");
  handTo(folder.path() / "home", kNobody);
  const UserRun second =
      runFrom(folder, start, home, "wait 200\n" + kNoNotice + "key Ctrl+X\nwait 200\n");
  ASSERT_EQ(second.status, 0) << second.errors;
  EXPECT_EQ(folder.read("home/.config/lbtrough/mofrel.cfg"), "*.DPS\r\n");
  chmod(start.c_str(), 0755);
}

TEST(ConfigurationPlace, AConfigurationInTheStartFolderStillWins) {
  if (geteuid() == 0 && system("command -v setpriv > /dev/null") != 0)
    GTEST_SKIP() << "needs setpriv to run as an unprivileged user";
  TempFolder folder;
  const auto start = folder / "start";
  const auto home = folder / "home";
  folder.write("start/mofrel.cfg", "*.HYS\r\n");
  folder.write("home/.config/lbtrough/mofrel.cfg", "*.DPS\r\n");
  handTo(folder.path(), kNobody);

  const UserRun run =
      runFrom(folder, start, home, "wait 200\n" + kNoNotice + "key Ctrl+X\nwait 200\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(folder.read("start/mofrel.cfg"), "*.HYS\r\n");
  EXPECT_EQ(folder.read("home/.config/lbtrough/mofrel.cfg"), "*.DPS\r\n");
}

TEST(ConfigurationPlace, AFolderAboveTheStartThatCannotBeListedChangesNothing) {
  if (geteuid() == 0 && system("command -v setpriv > /dev/null") != 0)
    GTEST_SKIP() << "needs setpriv to run as an unprivileged user";
  TempFolder folder;
  const auto above = folder / "above";
  const auto start = above / "start";
  const auto home = folder / "home";
  std::filesystem::create_directories(start);
  std::filesystem::create_directories(home);
  handTo(folder.path(), kNobody);
  // Another user's folder that may be passed through but not read (as root the program runs
  // as nobody; otherwise the owner takes the read right from itself).
  if (geteuid() == 0) {
    ASSERT_EQ(chown(above.c_str(), 0, 0), 0);
  }
  chmod(above.c_str(), geteuid() == 0 ? 0711 : 0311);

  // The start folder is found: its missing configuration is told, and written there at the end.
  const UserRun first = runFrom(folder, start, home, "wait 200\n" + kNoticeShown + kDismissAndQuit);
  ASSERT_EQ(first.status, 0) << first.errors;
  EXPECT_EQ(first.errors.find("Write error"), std::string::npos) << first.errors;
  EXPECT_EQ(folder.read("above/start/mofrel.cfg"), "*\r\n");

  // And read there at the next start.
  const UserRun second =
      runFrom(folder, start, home, "wait 200\n" + kNoNotice + "key Ctrl+X\nwait 200\n");
  ASSERT_EQ(second.status, 0) << second.errors;
  EXPECT_FALSE(std::filesystem::exists(home / ".config"));
  chmod(above.c_str(), 0755);
}

}  // namespace
