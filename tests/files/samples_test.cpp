/*
 * Tests the committed sample curve files from two sides. One test runs the generator program into
 * a temporary folder and compares what it writes with the committed files byte for byte. The
 * others run the info command in process on a committed file, parse the JSON it prints and look up
 * values in it, so they also depend on the key names of that output.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "files/info_command.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const char* const kSamples[] = {"STEARIC.ISO", "CYCLES.HYS", "RELAX.P_T", "DIPS.DPS",
                                "ARACHID.TXT"};

// Binary mode keeps line ends as they are. A file that cannot be opened reads as an empty string.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A failed command is recorded without ending the test; the parse still runs and throws if the
// output is not JSON.
json info(const std::string& name) {
  std::ostringstream out, err;
  EXPECT_EQ(files::runInfoCommand({std::string(LBTROUGH_SAMPLES) + "/" + name}, out, err), 0)
      << err.str();
  return json::parse(out.str());
}

TEST(Samples, TheGeneratorRemakesTheCommittedSamples) {
  // A folder of this run's own, so that two builds' tests running at once never share it.
  const fs::path directory =
      fs::temp_directory_path() / ("lbtrough-samples-" + std::to_string(getpid()));
  // Clears a folder left under the same process id, for example by a run that stopped at the
  // ASSERT below.
  fs::remove_all(directory);
  fs::create_directories(directory);
  const std::string command = std::string(LBTROUGH_MAKE_SAMPLES) + " " + directory.string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* name : kSamples) {
    EXPECT_EQ(contents(directory / name), contents(fs::path(LBTROUGH_SAMPLES) / name)) << name;
  }
  fs::remove_all(directory);
}

TEST(Samples, IsothermHoldsItsCondensedPhaseAndCollapse) {
  const json j = info("STEARIC.ISO");
  const json& ax = j["results"]["axList"][0];
  EXPECT_NEAR(ax["result1"].get<double>(), 24.7, 0.1);
  EXPECT_GT(ax["result3"].get<double>(), 200) << "a condensed phase is stiff";
  EXPECT_NEAR(j["results"]["collapseList"][0]["point1Y"].get<double>(), 56, 1);
  EXPECT_EQ(j["results"]["pointsList"].size(), 2u);
  EXPECT_EQ(j["texts"][0]["text"], "Stearic acid");
}

TEST(Samples, DepositionRunHoldsSixAlternatingStrokes) {
  const json j = info("DIPS.DPS");
  const json& strokes = j["results"]["depositionList"];
  ASSERT_EQ(strokes.size(), 6u);
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    // Strokes count from 0, so 1, 3 and 5 go up.
    EXPECT_EQ(strokes[i]["upStroke"], i % 2 == 1);
    EXPECT_NEAR(strokes[i]["transferRatio"].get<double>(), 0.97, 0.08);
  }
  EXPECT_EQ(j["header"]["substrateSize"], 5);
}

TEST(Samples, EveryOtherSampleReads) {
  EXPECT_EQ(info("CYCLES.HYS")["header"]["hysSplitTime"], 940);
  EXPECT_EQ(info("RELAX.P_T")["header"]["timeZero"], 60);
  EXPECT_EQ(info("ARACHID.TXT")["pointCount"], 301);
}

}  // namespace
