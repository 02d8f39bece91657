// Saves reach the host file a curve was read from, and a save under a chosen name is refused
// when that name has come to stand for another file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "files/file_store.h"
#include "tests/documents/files_fixture.h"

namespace files_test {
namespace {

namespace fs = std::filesystem;

class SaveTarget : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    memoryStore_ = files::installFileStore(std::make_unique<files::HostFileStore>());
    std::string pattern = (fs::temp_directory_path() / "lbsaveXXXXXX").string();
    directory_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override {
    files::installFileStore(std::move(memoryStore_));
    fs::remove_all(directory_);
    FilesTest::TearDown();
  }
  std::string path(const std::string& name) const { return (directory_ / name).string(); }
  void put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::string problem;
    ASSERT_TRUE(files::writeBytesSafely(files::fileStore(), path(name), bytes, problem));
  }
  std::vector<std::uint8_t> bytesOf(const std::string& name) {
    std::string problem;
    return files::readWholeFile(files::fileStore(), path(name), problem)
        .value_or(std::vector<std::uint8_t>{});
  }

  fs::path directory_;

 private:
  std::unique_ptr<files::FileStore> memoryStore_;
};

TEST_F(SaveTarget, SaveWritesTheFileTheCurveCameFromWhateverItsNameNamesNow) {
  const auto record = files::serializeCurveRecord(sampleRecord(curve::CurveKind::ISO, 40));
  put("OWN.ISO", record);
  curve::Curve* curve = open(path("OWN.ISO"));
  ASSERT_NE(curve, nullptr);
  ASSERT_TRUE(curve->hostFile);
  curve->header.molarMass = 300;
  const std::vector<std::uint8_t> other = {7, 7, 7};
  put("OTHER.ISO", other);
  // The name the curve holds has come to stand for another file.
  curve->fileName = path("OTHER.ISO");

  EXPECT_TRUE(documents::saveCurrentCurve());
  EXPECT_EQ(bytesOf("OTHER.ISO"), other);
  EXPECT_EQ(bytesOf("OWN.ISO"), files::curveFileBytes(*curve, curve::CurveKind::ISO));
  EXPECT_NE(bytesOf("OWN.ISO"), record);
  // Saving again reaches the file the first save made.
  curve->header.molarMass = 310;
  EXPECT_TRUE(documents::saveCurrentCurve());
  EXPECT_EQ(bytesOf("OWN.ISO"), files::curveFileBytes(*curve, curve::CurveKind::ISO));
  EXPECT_TRUE(notices_->messages.empty());
}

TEST_F(SaveTarget, SaveIsRefusedWhenAnotherFileHasTakenTheCurvesPlace) {
  put("OWN.ISO", files::serializeCurveRecord(sampleRecord(curve::CurveKind::ISO, 40)));
  curve::Curve* curve = open(path("OWN.ISO"));
  ASSERT_NE(curve, nullptr);
  fs::rename(path("OWN.ISO"), path("MOVED.ISO"));
  const std::vector<std::uint8_t> other = {7, 7, 7};
  put("OWN.ISO", other);

  EXPECT_FALSE(documents::saveCurrentCurve());
  EXPECT_EQ(bytesOf("OWN.ISO"), other);
  ASSERT_EQ(notices_->messages.size(), 1u);
  EXPECT_NE(notices_->messages[0].find(files::kOtherFileNow), std::string::npos)
      << notices_->messages[0];
}

TEST_F(SaveTarget, SaveAsIsRefusedWhenTheChosenNameNowStandsForAnotherFile) {
  put("OWN.ISO", files::serializeCurveRecord(sampleRecord(curve::CurveKind::ISO, 40)));
  ASSERT_NE(open(path("OWN.ISO")), nullptr);
  const std::vector<std::uint8_t> chosenBytes = {1, 1};
  put("CHOSEN.ISO", chosenBytes);
  const std::optional<curve::HostFile> chosen = files::fileStore().hostFileOf(path("CHOSEN.ISO"));
  ASSERT_TRUE(chosen);

  struct Case {
    const char* what;
    std::function<void()> change;  // what happens between the choice and the write
    bool written;
  };
  const Case cases[] = {
      {"nothing", [] {}, true},
      {"another file put there",
       [&] {
         // Moved away, not removed, so that the new file cannot get its inode.
         fs::rename(path("CHOSEN.ISO"), path("MOVED.ISO"));
         put("NEW.ISO", {5});
         fs::rename(path("NEW.ISO"), path("CHOSEN.ISO"));
       },
       false},
  };
  for (const Case& c : cases) {
    notices_->messages.clear();
    const std::optional<curve::HostFile> now = files::fileStore().hostFileOf(path("CHOSEN.ISO"));
    const std::vector<std::uint8_t> before = bytesOf("CHOSEN.ISO");
    c.change();
    const std::vector<std::uint8_t> changed = bytesOf("CHOSEN.ISO");
    EXPECT_EQ(documents::writeCurveFile(path("CHOSEN.ISO"), now), c.written) << c.what;
    if (!c.written) {
      EXPECT_EQ(bytesOf("CHOSEN.ISO"), changed) << c.what;
      ASSERT_EQ(notices_->messages.size(), 1u) << c.what;
    } else {
      EXPECT_NE(bytesOf("CHOSEN.ISO"), before) << c.what;
    }
  }
  // A name that stood for no file when chosen is written as a new file, but refused once a
  // file has appeared there.
  EXPECT_TRUE(documents::writeCurveFile(path("FRESH.ISO"), std::nullopt));
  put("LATE.ISO", {4});
  EXPECT_FALSE(documents::writeCurveFile(path("LATE.ISO"), std::nullopt));
  EXPECT_EQ(bytesOf("LATE.ISO"), std::vector<std::uint8_t>{4});
}

}  // namespace
}  // namespace files_test
