/*
 * Runs the info command in process on files written to a temporary folder and checks its JSON, its
 * error text and its exit code. Most inputs are sample records turned into bytes by the program's
 * own serializer, so the expected numbers depend on that sample. The longest test builds the
 * complete output a second time as a JSON tree and compares the two texts character by character.
 * A short test of the code page conversion behind the texts stands among them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "files/cp437.h"
#include "files/info_command.h"
#include "tests/support/sample_record.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each test gets a new object, and with it a new folder and empty streams. SetUp has to succeed
// before write can be used, since that is where directory_ gets its value.
class InfoCommand : public testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own each run, so that builds testing at the same time never share one.
    std::string pattern = (fs::temp_directory_path() / "lbtrough-info-XXXXXX").string();
    // mkdtemp writes the final name over the X's, which is why pattern is a string that can be
    // changed and is read again afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { fs::remove_all(directory_); }

  std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = (directory_ / name).string();
    // The stream is a temporary and closes at the end of this statement, so the bytes are in the
    // file before the path is handed out.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // Empties both streams, so each check sees one call only. The result is the exit code: 0, 1 if a
  // file could not be described, 2 for a wrong command line.
  int run(const std::vector<std::string>& args) {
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
  EXPECT_EQ(j["header"]["molarMass"], 284.5);
  EXPECT_EQ(j["header"]["concentration"], 1.25);
  EXPECT_EQ(j["header"]["processTime"], 7);
  EXPECT_EQ(j["header"]["timeZero"], 12);
  EXPECT_EQ(j["header"]["substrateSize"], 2.5);
  // A deposition run leaves this key out altogether instead of giving it as 0.
  EXPECT_FALSE(j["header"].contains("relaxationTime"));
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
  // The columns are area, pressure, time, trough area, temperature.
  EXPECT_EQ(j["points"][1], json::parse("[89.75, 0.5, 1, 299.5, 20.5]"));
}

TEST_F(InfoCommand, ReportsBadFilesAndGoesOn) {
  const std::string good = write(
      "A.ISO", files::serializeCurveRecord(test_support::sampleRecord(curve::CurveKind::ISO, 3)));
  const std::string shortFile = write("B.HYS", {1, 2, 3});
  const std::string missing = (directory_ / "C.ISO").string();
  // The good file stands between bad ones, so the command must go on after a failure and still
  // return 1. D.DOC is never written: its name alone gets it refused, with another message than
  // the missing C.ISO.
  EXPECT_EQ(run({shortFile, missing, good, (directory_ / "D.DOC").string()}), 1);
  // Parsing succeeds only if the output is a single JSON value, so the failed files may not leave
  // anything there.
  EXPECT_EQ(json::parse(out_.str())["pointCount"], 3);
  EXPECT_NE(err_.str().find("B.HYS: shorter than its header"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("C.ISO: file not found"), std::string::npos);
  EXPECT_NE(err_.str().find("D.DOC: not a curve file"), std::string::npos);
  EXPECT_EQ(json::parse(out_.str()).contains("points"), false);
}

TEST_F(InfoCommand, TextFilesAreImportedAsIsotherms) {
  // One row mixes a decimal point with decimal commas, has no titles and ends in CR LF. The third
  // field is the area, hence the 95.3 below.
  const std::string text = "0.5\t120\t95,3\t1,25\t21\r\n";
  const std::string path = write("T.TXT", {text.begin(), text.end()});
  ASSERT_EQ(run({path}), 0);
  const json j = json::parse(out_.str());
  EXPECT_EQ(j["kind"], "TXT");
  EXPECT_EQ(j["importedAs"], "ISO");
  EXPECT_EQ(j["header"]["reserved2"], 1000);
  EXPECT_EQ(j["ranges"]["areaMax"], 95.3);
  EXPECT_EQ(j["fromText"], true);
}

TEST_F(InfoCommand, CommandLineWithoutFilesIsAUsageError) {
  EXPECT_EQ(run({}), 2);
  EXPECT_EQ(run({"--all"}), 2);
}

// The text the JSON library gives a single taken to its shortest decimal and read back as a
// double, as the points were written when they were part of the tree.
nlohmann::ordered_json treeNumber(float value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) return nullptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

// The streamed points against the same object built as one tree: the description without
// points, parsed, with the points added and printed by the library.
TEST_F(InfoCommand, StreamedPointsPrintAsTheWholeTreeWould) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Values that are easy to print wrongly: not finite, negative zero, the largest and smallest
  // singles, subnormals, and sizes where the notation may change.
  const std::vector<float> special = {std::numeric_limits<float>::quiet_NaN(),
                                      kInf,
                                      -kInf,
                                      0.0f,
                                      -0.0f,
                                      1.0f,
                                      -20.0f,
                                      0.1f,
                                      1e-5f,
                                      1e-4f,
                                      0.001f,
                                      123456.7f,
                                      1e15f,
                                      1e16f,
                                      3.4028235e38f,
                                      1.1754944e-38f,
                                      std::numeric_limits<float>::denorm_min(),
                                      1e-40f,
                                      6.68e-43f,
                                      16777216.0f,
                                      99999.99f,
                                      1e14f,
                                      123456789012345.0f,
                                      2.5e-3f};
  // The fixed seed makes every run test the same values, so a failure can be repeated.
  std::mt19937 random(4);
  std::uniform_int_distribution<std::uint32_t> bits;
  std::uniform_real_distribution<float> measured(-100.0f, 1000.0f);
  // No points, one, and many. The single point takes the first five special values: NaN, both
  // infinities and both zeros.
  const struct {
    const char* name;
    std::size_t points;
  } cases[] = {{"NONE.ISO", 0}, {"ONE.ISO", 1}, {"MANY.DPS", 20'000}};
  for (const auto& c : cases) {
    files::CurveRecord record = test_support::sampleRecord(
        std::string_view(c.name).ends_with("DPS") ? curve::CurveKind::DPS : curve::CurveKind::ISO,
        0);
    for (std::size_t i = 0; i < c.points; ++i) {
      const auto value = [&](std::size_t column) {
        // Numbers the values through all points, so the special ones fill the first places. After
        // them every third value is a random bit pattern, which can be any single, and the rest
        // lie in a range like that of measurements.
        const std::size_t k = i * 5 + column;
        if (k < special.size()) return special[k];
        return k % 3 == 0 ? std::bit_cast<float>(bits(random)) : measured(random);
      };
      // Braces evaluate their elements from left to right, which keeps the order of the random
      // draws fixed.
      record.points.push_back({value(0), value(1), value(2), value(3), value(4)});
    }
    const std::string path = write(c.name, files::serializeCurveRecord(record));
    ASSERT_EQ(run({path}), 0) << err_.str();
    // The ordered type keeps the keys as they were printed; plain json would sort them and the
    // texts could not match. The two keys added below go to the end, where the command must print
    // them too.
    nlohmann::ordered_json tree = nlohmann::ordered_json::parse(out_.str());
    tree["pointColumns"] = {"area", "pressure", "time", "troughArea", "temperature"};
    // Begun as an array, so that a record without points gives [] and not null.
    nlohmann::ordered_json points = nlohmann::ordered_json::array();
    for (const curve::PointValues& p : record.points) {
      points.push_back({treeNumber(p.area), treeNumber(p.pressure), treeNumber(p.time),
                        treeNumber(p.troughArea), treeNumber(p.temperature)});
    }
    tree["points"] = points;
    ASSERT_EQ(run({path, "--points"}), 0) << err_.str();
    const std::string streamed = out_.str();
    const std::string expected = tree.dump(2) + "\n";
    EXPECT_EQ(streamed.size(), expected.size()) << c.name;
    // Compared as a bool, because EXPECT_EQ would print both texts, and with 20,000 points they
    // are very long.
    EXPECT_TRUE(streamed == expected) << c.name;
    if (streamed != expected) {
      const auto at = std::mismatch(streamed.begin(), streamed.end(), expected.begin()).first;
      const auto offset = static_cast<std::size_t>(at - streamed.begin());
      // Shows 80 characters from 40 before the difference. Near the start the window begins at 0,
      // since the unsigned subtraction would wrap around.
      ADD_FAILURE() << "first difference at " << offset << ": "
                    << streamed.substr(offset > 40 ? offset - 40 : 0, 80) << " / "
                    << expected.substr(offset > 40 ? offset - 40 : 0, 80);
    }
  }
}

TEST(Cp437, BytesBecomeTheirUtf8Characters) {
  EXPECT_EQ(files::cp437ToUtf8("A, \xF8\xFD"), "A, °²");
  // Byte 14 is ¶ in the usual table of code page 437, but here it has to become Π.
  EXPECT_EQ(files::cp437ToUtf8("\x14,mH/m"), "Π,mH/m");
  EXPECT_EQ(files::cp437ToUtf8("\x81\xE1\xB3"), "üß│");
}

TEST_F(InfoCommand, NamesThatAreNotUtf8AreShownWithTheirBadBytesReplaced) {
  const std::string path =
      write("caf\xE9.ISO",
            files::serializeCurveRecord(test_support::sampleRecord(curve::CurveKind::ISO, 3)));
  ASSERT_EQ(run({path}), 0) << err_.str();
  const json record = json::parse(out_.str());
  EXPECT_TRUE(record["file"].get<std::string>().ends_with("caf\xEF\xBF\xBD.ISO")) << record["file"];
}

TEST_F(InfoCommand, APipeNamedLikeARecordIsRefusedWithoutWaiting) {
  const std::string path = (directory_ / "PIPE.ISO").string();
  // Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
  // here. If the command lost its check, this test would hang and not fail.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(run({path}), 1);
  EXPECT_NE(err_.str().find("is not a regular file"), std::string::npos) << err_.str();
}

}  // namespace
