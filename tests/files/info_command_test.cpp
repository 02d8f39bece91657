/*
 * Runs the info command in-process on files written to a temporary directory and checks its exit
 * status, the JSON on its output stream and the messages on its error stream. Sample records are
 * serialized to bytes first, so the command goes through the same reading path as for a real file.
 * Status 0 means every file was described, 1 that some file failed, and 2 that the command line
 * named none. One further test checks the code page 437 conversion on its own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "files/cp437.h"
#include "files/info_command.h"
#include "tests/support/sample_record.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class InfoCommand : public testing::Test {
 protected:
  void SetUp() override {
    directory_ = fs::temp_directory_path() /
                 ("lbtrough-info-" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(directory_);
    fs::create_directories(directory_);
  }
  void TearDown() override { fs::remove_all(directory_); }

  std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = (directory_ / name).string();
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  int run(const std::vector<std::string>& args) {
    // Both streams are emptied first, so the output of one run never mixes with that of the next.
    out_.str(""), err_.str("");
    return files::runInfoCommand(args, out_, err_);
  }

  fs::path directory_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(InfoCommand, DescribesADepositionRunAsTheProgramReadsIt) {
  const std::string path = write(
      "RUN.DPS", files::serializeCurveRecord(test_support::sampleRecord(curve::CurveKind::DPS, 8)));
  ASSERT_EQ(run({path, "--points"}), 0) << err_.str();
  const json j = json::parse(out_.str());
  EXPECT_EQ(j["kind"], "DPS");
  // This and the other fractions compared here are exact in binary, so they can be compared for
  // equality.
  EXPECT_EQ(j["header"]["molarMass"], 284.5);
  EXPECT_EQ(j["header"]["concentration"], 1.25);
  EXPECT_EQ(j["header"]["processTime"], 7);
  EXPECT_EQ(j["header"]["timeZero"], 12);
  EXPECT_EQ(j["header"]["substrateSize"], 2.5);
  // The relaxation time is a field of HYS headers, so a DPS file must not show it at all, not even
  // as 0.
  EXPECT_FALSE(j["header"].contains("relaxationTime"));
  // Ten texts that each kind has and the four Substrate texts of a DPS record.
  EXPECT_EQ(j["texts"].size(), 14u);
  EXPECT_EQ(j["texts"][0]["text"], "Stearic acid °²Π");
  EXPECT_EQ(j["texts"][4]["caption"], "subphase, °C");
  EXPECT_EQ(j["subphaseTemperature"], 21.5);
  EXPECT_EQ(j["results"]["pointsList"].size(), 2u);
  EXPECT_EQ(j["results"]["pointsList"][1]["result1"], 50);
  EXPECT_EQ(j["results"]["depositionList"][0]["areaChange"], 2.5);
  EXPECT_EQ(j["results"]["depositionList"][0]["transferRatio"], 1.0);
  EXPECT_EQ(j["results"]["depositionList"][1]["upStroke"], true);
  EXPECT_EQ(j["pointCount"], 8);
  EXPECT_EQ(j["ranges"]["areaMax"], 90);
  EXPECT_EQ(j["points"].size(), 8u);
  // Each point is an array in stored order: area, pressure, time, trough area, temperature.
  EXPECT_EQ(j["points"][1], json::parse("[89.75, 0.5, 1, 299.5, 20.5]"));
}

TEST_F(InfoCommand, ReportsBadFilesAndGoesOn) {
  const std::string good = write(
      "A.ISO", files::serializeCurveRecord(test_support::sampleRecord(curve::CurveKind::ISO, 3)));
  const std::string shortFile = write("B.HYS", {1, 2, 3});
  const std::string missing = (directory_ / "C.ISO").string();
  // The good file stands between bad ones, so it is described only if the command goes on after a
  // failure.
  EXPECT_EQ(run({shortFile, missing, good, (directory_ / "D.DOC").string()}), 1);
  // Parsing the whole output as one JSON value also shows that the bad files put nothing there.
  EXPECT_EQ(json::parse(out_.str())["pointCount"], 3);
  EXPECT_NE(err_.str().find("B.HYS: shorter than its header"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("C.ISO: file not found"), std::string::npos);
  EXPECT_NE(err_.str().find("D.DOC: not a curve file"), std::string::npos);
  EXPECT_EQ(json::parse(out_.str()).contains("points"), false);
}

TEST_F(InfoCommand, TextFilesAreImportedAsIsotherms) {
  // The row has no titles and mixes decimal points with decimal commas; the third column is the
  // area.
  const std::string text = "0.5\t120\t95,3\t1,25\t21\r\n";
  const std::string path = write("T.TXT", {text.begin(), text.end()});
  ASSERT_EQ(run({path}), 0);
  const json j = json::parse(out_.str());
  EXPECT_EQ(j["kind"], "TXT");
  EXPECT_EQ(j["importedAs"], "ISO");
  EXPECT_EQ(j["header"]["reserved2"], 1000);
  // The single nearest to 95.3 widens to about 95.300003, so the command has to write the short
  // decimal form for this to be equal.
  EXPECT_EQ(j["ranges"]["areaMax"], 95.3);
  EXPECT_EQ(j["fromText"], true);
}

TEST_F(InfoCommand, CommandLineWithoutFilesIsAUsageError) {
  EXPECT_EQ(run({}), 2);
  EXPECT_EQ(run({"--all"}), 2);
}

TEST(Cp437, BytesBecomeTheirUtf8Characters) {
  EXPECT_EQ(files::cp437ToUtf8("A, \xF8\xFD"), "A, °²");
  // Byte 0x14 must become Π here, although code page 437 usually shows a paragraph sign for it.
  EXPECT_EQ(files::cp437ToUtf8("\x14,mH/m"), "Π,mH/m");
  EXPECT_EQ(files::cp437ToUtf8("\x81\xE1\xB3"), "üß│");
}

// The byte E9 followed by a full stop is not valid UTF-8, and the JSON library by default throws
// on such a string when writing it. The name must therefore carry the replacement character, EF BF
// BD, while the file is still opened by its real bytes.
TEST_F(InfoCommand, NamesThatAreNotUtf8AreShownWithTheirBadBytesReplaced) {
  const std::string path =
      write("caf\xE9.ISO",
            files::serializeCurveRecord(test_support::sampleRecord(curve::CurveKind::ISO, 3)));
  ASSERT_EQ(run({path}), 0) << err_.str();
  const json record = json::parse(out_.str());
  EXPECT_TRUE(record["file"].get<std::string>().ends_with("caf\xEF\xBF\xBD.ISO")) << record["file"];
}

// A plain open would wait for a writer that never comes, so the kind of file has to be found out
// without blocking.
TEST_F(InfoCommand, APipeNamedLikeARecordIsRefusedWithoutWaiting) {
  const std::string path = (directory_ / "PIPE.ISO").string();
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(run({path}), 1);
  EXPECT_NE(err_.str().find("is not a regular file"), std::string::npos) << err_.str();
}

}  // namespace
