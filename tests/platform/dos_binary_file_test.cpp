/*
 * Exercises binary file access on real host files: a temporary folder is mapped as drive D, files
 * are opened there by DOS name, and the result is checked through the folder's own host-side
 * access. Writing is tested along two paths: directly into the file, where bytes change at once,
 * and through a replacement, where new content stays apart until commit. The failure tests check
 * both the returned code and what is left on disk. The last test skips the DOS layer and starts a
 * replacement from a host path, so that it can reach the descriptor.
 */
#include "platform/dos_binary_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <numeric>

#include "platform/dos_files.h"
#include "tests/platform/dos_temp_folder.h"

namespace platform {
namespace {

class DosBinaryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(files.mapDrive('D', folder.path()));
    ASSERT_EQ(files.changeDirectory("D:\\"), DosError::none);
  }

  // Names in the test folder, to see that no temporary file is left behind.
  std::vector<std::string> hostNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      names.push_back(entry.path().filename().string());
    }
    // The directory iterator gives no fixed order, so the names are sorted before they are
    // compared with a list.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Declared before the file system so that it is built first and destroyed last; drive D points
  // into it for the whole test.
  TempFolder folder;
  DosFileSystem files;
};

TEST_F(DosBinaryFileTest, BlockReadsComeShortOnlyAtTheEnd) {
  std::string content(1234, '\0');
  // Each byte holds its offset modulo 256, so a read at a wrong position shows up in the data.
  // Offset 1000 holds 1000 - 3 * 256 = 232.
  std::iota(content.begin(), content.end(), 0);
  folder.write("run.iso", content);
  auto [error, file] = files.openRead("RUN.ISO");
  ASSERT_EQ(error, DosError::none);
  EXPECT_EQ(file.size().value, 1234u);

  std::uint8_t record[500];
  // 1234 bytes in blocks of 500 give 500, 500 and a rest of 234. The fourth read is already at the
  // end and returns 0, which is not an error.
  const std::size_t expected[] = {500, 500, 234, 0};
  for (const std::size_t count : expected) {
    const DosResult<std::size_t> got = file.read(record);
    EXPECT_EQ(got.error, DosError::none);
    EXPECT_EQ(got.value, count);
  }
  ASSERT_EQ(file.seek(1000), DosError::none);
  EXPECT_EQ(file.position().value, 1000u);
  EXPECT_EQ(file.read(std::span(record, 20)).value, 20u);
  EXPECT_EQ(record[0], static_cast<std::uint8_t>(1000 % 256));
  EXPECT_EQ(file.position().value, 1020u);
  EXPECT_EQ(file.error(), DosError::none);
}

TEST_F(DosBinaryFileTest, CreateWritesAndReadWriteChangesInPlace) {
  // 26 bytes, longer than the 10 written next: if create did not truncate, the old tail would
  // remain behind the digits.
  folder.write("run.iso", "old content that is longer");
  {
    auto [error, file] = files.create("RUN.ISO");
    ASSERT_EQ(error, DosError::none);
    EXPECT_EQ(file.write("0123456789"), DosError::none);
    EXPECT_EQ(file.close(), DosError::none);
  }
  EXPECT_EQ(folder.read("run.iso"), "0123456789");
  {
    auto [error, file] = files.openReadWrite("RUN.ISO");
    ASSERT_EQ(error, DosError::none);
    // Writing two bytes at offset 4 replaces "45" and leaves the position at 6, so the read that
    // follows gets the last 4 of 10 bytes although it asks for 8.
    ASSERT_EQ(file.seek(4), DosError::none);
    EXPECT_EQ(file.write("ab"), DosError::none);
    std::uint8_t rest[8];
    EXPECT_EQ(file.read(rest).value, 4u);
  }
  EXPECT_EQ(folder.read("run.iso"), "0123ab6789");
}

TEST_F(DosBinaryFileTest, ErrorsAreReturnedAndKept) {
  folder.write("ro.iso", "ro");
  ::chmod((folder.path() / "ro.iso").c_str(), 0444);
  folder.makeFolder("SUB");
  struct Case {
    const char* what;
    DosError error;
    DosError expected;
  };
  const Case cases[] = {
      {"read missing", files.openRead("NONE.ISO").error, DosError::fileNotFound},
      {"read in missing folder", files.openRead("NOPE\\A.ISO").error, DosError::pathNotFound},
      {"read folder", files.openRead("SUB").error, DosError::accessDenied},
      {"read read-only", files.openRead("RO.ISO").error, DosError::none},
      {"create read-only", files.create("RO.ISO").error, DosError::accessDenied},
      {"create folder", files.create("SUB").error, DosError::accessDenied},
      {"create in missing folder", files.create("NOPE\\A.ISO").error, DosError::pathNotFound},
      {"update read-only", files.openReadWrite("RO.ISO").error, DosError::accessDenied},
      {"update missing", files.openReadWrite("NONE.ISO").error, DosError::fileNotFound},
      {"replace read-only", files.replace("RO.ISO").error, DosError::accessDenied},
      {"replace folder", files.replace("SUB").error, DosError::accessDenied},
  };
  for (const Case& c : cases) EXPECT_EQ(c.error, c.expected) << c.what;
  // The refused create and replace calls must fail before they truncate anything.
  EXPECT_EQ(folder.read("ro.iso"), "ro");

  auto [error, file] = files.openRead("RO.ISO");
  ASSERT_EQ(error, DosError::none);
  EXPECT_EQ(file.write("x"), DosError::fileNotOpenForOutput);
  std::uint8_t byte[1];
  // Reading still works after the refused write, and this success does not clear the error kept by
  // the file.
  EXPECT_EQ(file.read(byte).value, 1u);
  EXPECT_EQ(file.error(), DosError::fileNotOpenForOutput);

  // A default-constructed file has nothing open, so each operation reports that instead of
  // touching a descriptor.
  BinaryFile closed;
  EXPECT_EQ(closed.read(byte).error, DosError::fileNotOpen);
  EXPECT_EQ(closed.write("x"), DosError::fileNotOpen);
  EXPECT_EQ(closed.seek(0), DosError::fileNotOpen);
}

TEST_F(DosBinaryFileTest, ReplacementPutsTheNewFileInPlace) {
  folder.write("run.iso", "old");
  ::chmod((folder.path() / "run.iso").c_str(), 0640);
  auto [error, replacement] = files.replace("RUN.ISO");
  ASSERT_EQ(error, DosError::none);
  EXPECT_EQ(replacement.file().write("new content"), DosError::none);
  EXPECT_EQ(folder.read("run.iso"), "old");  // untouched until the commit
  EXPECT_EQ(replacement.commit(), DosError::none);
  EXPECT_EQ(folder.read("run.iso"), "new content");
  EXPECT_EQ(std::filesystem::status(folder.path() / "run.iso").permissions(),
            std::filesystem::perms(0640));
  // The only name left is the target itself: commit has to leave no working file beside it.
  EXPECT_EQ(hostNames(), std::vector<std::string>{"run.iso"});
}

TEST_F(DosBinaryFileTest, ReplacementMakesANewFile) {
  auto [error, replacement] = files.replace("D:\\mofrel.cfg");
  ASSERT_EQ(error, DosError::none);
  EXPECT_EQ(replacement.file().write("*"), DosError::none);
  EXPECT_EQ(replacement.commit(), DosError::none);
  EXPECT_EQ(hostNames(), std::vector<std::string>{"mofrel.cfg"});
  EXPECT_EQ(folder.read("mofrel.cfg"), "*");
}

TEST_F(DosBinaryFileTest, AFailedWriteLeavesTheOldFileIntact) {
  const std::string old(3000, 'o');
  // Written before the limit is set, since 3000 bytes would exceed it too.
  folder.write("run.iso", old);
  // The host refuses to let files grow past 1000 bytes: the disk is "full".
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. When it is ignored, the write call fails instead and the
  // error can be tested.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
  // again afterwards.
  limited.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);

  // Results are collected here and checked after the limit and handler are restored. Both apply to
  // the whole process, and an ASSERT returning early would leave them changed for later tests.
  DosError writeError = DosError::none;
  DosError commitError = DosError::none;
  {
    auto [error, replacement] = files.replace("RUN.ISO");
    if (error == DosError::none) {
      writeError = replacement.file().write(std::string(2000, 'n'));
      replacement.file().write("more");  // the caller need not check every write
      // Commit must report the earlier write failure and refuse to install the partial file.
      commitError = replacement.commit();
    }
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(writeError, DosError::diskWrite);
  EXPECT_EQ(commitError, DosError::diskWrite);
  EXPECT_EQ(folder.read("run.iso"), old);
  EXPECT_EQ(hostNames(), std::vector<std::string>{"run.iso"});
}

TEST_F(DosBinaryFileTest, AReplacementDroppedWithoutCommitChangesNothing) {
  folder.write("run.iso", "old");
  {
    // The inner scope destroys the replacement without a commit, which must also remove its
    // working file before the folder is listed.
    auto [error, replacement] = files.replace("RUN.ISO");
    ASSERT_EQ(error, DosError::none);
    replacement.file().write("half");
  }
  EXPECT_EQ(folder.read("run.iso"), "old");
  EXPECT_EQ(hostNames(), std::vector<std::string>{"run.iso"});
}

TEST_F(DosBinaryFileTest, ReplacingThroughALinkReplacesTheFileItPointsTo) {
  folder.write("real/run.iso", "old");
  std::filesystem::create_symlink(folder.path() / "real/run.iso", folder.path() / "link.iso");
  auto [error, replacement] = files.replace("LINK.ISO");
  ASSERT_EQ(error, DosError::none);
  replacement.file().write("new");
  ASSERT_EQ(replacement.commit(), DosError::none);
  // Renaming the new file over the link would turn the link into a regular file and leave the real
  // one old, so the target must be resolved first.
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link.iso"));
  EXPECT_EQ(folder.read("real/run.iso"), "new");
}

TEST_F(DosBinaryFileTest, ASaveCanKeepTheOldDateStamp) {
  folder.write("run.iso", "old");
  const DosDateTime stamp = DosDateTime::pack(1997, 3, 5, 10, 0, 0);
  ASSERT_EQ(files.setFileTime("RUN.ISO", stamp), DosError::none);
  // Read before the replacement, because the committed file carries a new stamp and the old one
  // can then no longer be asked for.
  const DosResult<DosDateTime> kept = files.fileTime("RUN.ISO");
  {
    auto [error, replacement] = files.replace("RUN.ISO");
    ASSERT_EQ(error, DosError::none);
    replacement.file().write("new");
    ASSERT_EQ(replacement.commit(), DosError::none);
  }
  EXPECT_NE(files.fileTime("RUN.ISO").value, stamp);
  ASSERT_EQ(files.setFileTime("RUN.ISO", kept.value), DosError::none);
  EXPECT_EQ(files.fileTime("RUN.ISO").value, stamp);
}

}  // namespace
TEST(FileReplacementFailure, ACommitThatCannotFinishTheFileNamesTheHostError) {
  TempFolder folder;
  folder.write("A.ISO", "old");
  auto [began, replacement] = FileReplacement::begin(folder.path() / "A.ISO");
  ASSERT_EQ(began, DosError::none);
  ASSERT_EQ(replacement.file().write("new"), DosError::none);
  // The new file's descriptor goes away under it, as a failing close or sync loses it.
  ::close(replacement.file().descriptor());
  EXPECT_NE(replacement.commit(), DosError::none);
  // The host error must be kept from the step that failed; cleaning up afterwards could otherwise
  // overwrite errno.
  EXPECT_EQ(replacement.hostError(), EBADF) << "not 0, which reads as \"Success\"";
  EXPECT_EQ(folder.read("A.ISO"), "old");
}

}  // namespace platform
