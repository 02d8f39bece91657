// A process ended while it writes a replacement leaves no temporary file beside the target.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_binary_file.h"
#include "platform/signal_cleanup.h"
#include "tests/platform/dos_temp_folder.h"

namespace platform {
namespace {

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Runs work in a child process that says when it is ready through a pipe and then waits to
// be ended; ends it with signal and returns how it ended.
template <typename Work>
int endedChild(int signal, Work work) {
  int ready[2];
  EXPECT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    work();
    const char done = 'r';
    if (::write(ready[1], &done, 1) != 1) ::_exit(3);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char done = 0;
  EXPECT_EQ(::read(ready[0], &done, 1), 1) << "the child got ready";
  ::close(ready[0]);
  ::kill(child, signal);
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

TEST(FileReplacementEnded, AWriterEndedByASignalLeavesOnlyTheOldFile) {
  for (const int signal : {SIGKILL, SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    TempFolder folder;
    folder.write("BIG.ISO", "old");
    const int status = endedChild(signal, [&] {
      // Kept for the rest of the child's short life, which the signal ends.
      static FileReplacement replacement;
      auto [error, begun] = FileReplacement::begin(folder.path() / "BIG.ISO");
      if (error != DosError::none) ::_exit(2);
      replacement = std::move(begun);
      const std::vector<std::uint8_t> block(1 << 20, 0x5A);
      for (int i = 0; i < 8; ++i) replacement.file().write(block);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"BIG.ISO"});
    EXPECT_EQ(folder.read("BIG.ISO"), "old");
  }
}

// Where the file system cannot make unnamed files, the temporary file has its name from the
// start; the name goes when a signal left to its default action ends the process.
TEST(FileReplacementEnded, AWatchedNameIsRemovedByTheSignalsThatEndTheProcess) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    TempFolder folder;
    const std::string temporary = (folder.path() / ".T.TXT.a1b2c3").string();
    const int status = endedChild(signal, [&] {
      folder.write(".T.TXT.a1b2c3", "half a table");
      static RemovedOnSignal watch;
      watch = RemovedOnSignal(temporary);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_TRUE(namesIn(folder.path()).empty());
  }

  // A program with its own handler ends its writes itself: the handler stays its own.
  TempFolder folder;
  const int status = endedChild(SIGTERM, [&] {
    ::signal(SIGTERM, [](int) { ::_exit(7); });
    folder.write(".T.TXT.a1b2c3", "half a table");
    static RemovedOnSignal watch;
    watch = RemovedOnSignal((folder.path() / ".T.TXT.a1b2c3").string());
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 7);
}

}  // namespace
}  // namespace platform
