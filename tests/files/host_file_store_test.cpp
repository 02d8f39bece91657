/*
 * Exercises the file store against a real directory: whole-file reads, writes that replace a file
 * completely or not at all, time stamps, and replacement of a file recognised by its identity
 * instead of its path. Each test works in its own temporary directory through the fixture's short
 * helpers, which pass failures back as a text in problem. Counting the directory's entries
 * afterwards shows whether a write left a temporary file behind.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "files/file_store.h"

namespace {

namespace fs = std::filesystem;

class HostFiles : public testing::Test {
 protected:
  // The seed and the test's name keep tests apart that run at the same time, and the first removal
  // clears what an aborted run with the same name left.
  void SetUp() override {
    directory_ =
        fs::temp_directory_path() /
        ("lbtrough-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(directory_);
    fs::create_directories(directory_);
  }
  void TearDown() override {
    // A test may have taken away the right to write here, and without it the entries could not be
    // removed.
    fs::permissions(directory_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(directory_);
  }
  std::string path(const std::string& name) const { return (directory_ / name).string(); }
  // Takes ints so that tests can write plain numbers; the range constructor narrows each to a
  // byte, so values belong in 0 to 255.
  static std::vector<std::uint8_t> bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
  }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(directory_), {}));
  }

  std::optional<std::vector<std::uint8_t>> read(const std::string& file, std::string& problem) {
    return files::readWholeFile(store_, file, problem);
  }

  bool write(const std::string& file, const std::vector<std::uint8_t>& data, std::string& problem) {
    return files::writeBytesSafely(store_, file, data, problem);
  }

  files::HostFileStore store_;
  fs::path directory_;
};

TEST_F(HostFiles, WritesReplaceTheFileAndLeaveNoTemporaryBehind) {
  std::string problem;
  ASSERT_TRUE(write(path("A.ISO"), bytes({1, 2, 3}), problem));
  // The second write puts new content in place, yet these access rights must carry over to it.
  fs::permissions(path("A.ISO"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(write(path("A.ISO"), bytes({4, 5}), problem)) << problem;
  EXPECT_EQ(read(path("A.ISO"), problem), bytes({4, 5}));
  EXPECT_EQ(fs::status(path("A.ISO")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(entries(), 1u);
}

// Replacing the link itself would turn it into an ordinary file and leave the old byte in A.ISO,
// so both the link and its target are checked.
TEST_F(HostFiles, WritingThroughALinkReplacesTheFileItNames) {
  std::string problem;
  ASSERT_TRUE(write(path("A.ISO"), bytes({1}), problem));
  fs::create_symlink(path("A.ISO"), path("LINK.ISO"));
  ASSERT_TRUE(write(path("LINK.ISO"), bytes({2, 3}), problem)) << problem;
  EXPECT_TRUE(fs::is_symlink(path("LINK.ISO")));
  EXPECT_EQ(read(path("A.ISO"), problem), bytes({2, 3}));
}

TEST_F(HostFiles, FailedWritesLeaveTheOldFile) {
  std::string problem;
  ASSERT_TRUE(write(path("A.ISO"), bytes({1, 2, 3}), problem));
  EXPECT_FALSE(write(path("NO/A.ISO"), bytes({9}), problem));
  EXPECT_FALSE(problem.empty());

  // Two bytes reach the sink before the producer reports failure, so a store that wrote straight
  // into A.ISO would have damaged it by then.
  const auto halfThenGiveUp = [](files::ByteSink& sink) {
    const std::uint8_t piece[] = {7, 7};
    sink.write(piece);
    return false;
  };
  EXPECT_FALSE(store_.writeSafely(path("A.ISO"), halfThenGiveUp, problem));
  EXPECT_EQ(read(path("A.ISO"), problem), bytes({1, 2, 3}));

  // On POSIX systems a rename over a file needs rights to the directory only, so the store has to
  // look at the file's own rights to refuse this.
  fs::permissions(path("A.ISO"), fs::perms::owner_read);
  problem.clear();
  EXPECT_FALSE(write(path("A.ISO"), bytes({9}), problem));
  EXPECT_EQ(problem, "the file is read-only");
  EXPECT_EQ(read(path("A.ISO"), problem), bytes({1, 2, 3}));

  if (::geteuid() != 0) {  // root writes into read-only directories
    // The file becomes writable again, so that only the directory can be the cause of the next
    // failure. Read and execute rights still let its entries be listed and opened.
    fs::permissions(path("A.ISO"), fs::perms::owner_all);
    fs::permissions(directory_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(write(path("A.ISO"), bytes({9}), problem));
    EXPECT_EQ(read(path("A.ISO"), problem), bytes({1, 2, 3}));
  }
  EXPECT_EQ(entries(), 1u);
}

TEST_F(HostFiles, ReadsTellWhyTheyFail) {
  std::string problem;
  EXPECT_EQ(read(path("NONE.ISO"), problem), std::nullopt);
  EXPECT_EQ(problem, "file not found");
  fs::create_directory(path("DIR.ISO"));
  EXPECT_EQ(read(path("DIR.ISO"), problem), std::nullopt);
  EXPECT_EQ(problem, "is a directory");
  EXPECT_FALSE(write(path("DIR.ISO"), bytes({1}), problem));
}

TEST_F(HostFiles, StampsCanBeTakenAndPutBack) {
  std::string problem;
  ASSERT_TRUE(write(path("A.ISO"), bytes({1}), problem));
  // Two days back is far more than any file system's clock step, so the stamp of the next write is
  // certain to compare as newer.
  const files::FileStamp old = *store_.fileStamp(path("A.ISO")) - std::chrono::hours(48);
  ASSERT_TRUE(store_.setFileStamp(path("A.ISO"), old));
  ASSERT_TRUE(write(path("A.ISO"), bytes({2}), problem));
  EXPECT_GT(*store_.fileStamp(path("A.ISO")), old);
  EXPECT_EQ(store_.fileStamp(path("NONE")), std::nullopt);
}

}  // namespace

namespace {

// Common file systems allow 255 bytes in a name, so a temporary name made by adding to the full
// name would not fit. The second name has 120 + 2 + 132 = 254 bytes, with a two-byte character in
// the middle that a cut by bytes could split.
TEST_F(HostFiles, FilesWithTheLongestNamesCanBeReplaced) {
  for (const std::string& name :
       {std::string(255, 'n'), std::string(120, 'x') + "é" + std::string(132, 'y')}) {
    std::string problem;
    ASSERT_TRUE(write(path(name), bytes({1}), problem)) << name.size() << ": " << problem;
    EXPECT_TRUE(write(path(name), bytes({2}), problem)) << name.size() << ": " << problem;
    EXPECT_EQ(read(path(name), problem), bytes({2}));
  }
}

// Opening a pipe for reading normally waits for a writer, and none comes here, so a plain open
// would hang the test.
TEST_F(HostFiles, APipeNamedLikeARecordIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(path("PIPE.ISO").c_str(), 0600), 0);
  std::string problem;
  EXPECT_EQ(store_.openForReading(path("PIPE.ISO"), problem), nullptr);
  EXPECT_EQ(problem, "is not a regular file");
}

TEST_F(HostFiles, AReplacementReachesTheFileItWasReadFromOrNone) {
  std::string problem;
  ASSERT_TRUE(write(path("A.ISO"), bytes({1}), problem));
  const auto source = store_.openForReading(path("A.ISO"), problem);
  ASSERT_NE(source, nullptr);
  // The identity belongs to the file that was opened, not to its path. Each successful replacement
  // updates it in place, which is why the second call below can use it again.
  std::optional<curve::HostFile> held = source->hostFile();
  ASSERT_TRUE(held);
  EXPECT_EQ(held, store_.hostFileOf(path("A.ISO")));

  const auto produce = [](std::uint8_t value) {
    return [value](files::ByteSink& sink) { return sink.write(std::vector<std::uint8_t>{value}); };
  };
  ASSERT_TRUE(store_.replaceHostFile(*held, produce(2), false, problem)) << problem;
  EXPECT_EQ(held, store_.hostFileOf(path("A.ISO"))) << "the identity follows the new file";
  ASSERT_TRUE(store_.replaceHostFile(*held, produce(3), false, problem)) << problem;
  EXPECT_EQ(read(path("A.ISO"), problem), bytes({3}));

  // Another file put in its place by someone else is not overwritten.
  fs::rename(path("A.ISO"), path("B.ISO"));
  // The path now leads to a new file while held still names the one moved to B.ISO, so the
  // replacement must be refused and the 9 must stay.
  ASSERT_TRUE(write(path("A.ISO"), bytes({9}), problem));
  EXPECT_FALSE(store_.replaceHostFile(*held, produce(4), false, problem));
  EXPECT_EQ(problem, files::kOtherFileNow);
  EXPECT_EQ(read(path("A.ISO"), problem), bytes({9}));
}

}  // namespace
