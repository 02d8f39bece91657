// The analyses of the whole program, run from the curve menu on records made here: picks on
// the curve, the results saved and read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "tests/app/menu_script.h"
#include "tests/support/curve_files.h"

namespace {

using curve::PointValues;
using menu_script::pixel;
using nlohmann::json;
using test_support::runProgram;
using test_support::TempFolder;

// An isotherm on the line Π = a·(A0 − A), compressed from A 100 to 20 in steps of 0.5.
constexpr float kA0 = 110;
constexpr float kSlope = 0.5f;
std::vector<PointValues> linearIsotherm() {
  std::vector<PointValues> points;
  for (int i = 0; i <= 160; ++i) {
    const float area = 100.0f - 0.5f * static_cast<float>(i);
    points.push_back({area, kSlope * (kA0 - area), static_cast<float>(i), 0, 20});
  }
  return points;
}

class AnalysisRun : public ::testing::Test {
 protected:
  void SetUp() override { folder.write("mofrel.cfg", "C:\\*.ISO\r\n"); }
  test_support::ProgramRun run(const std::string& script, const std::string& file) {
    return runProgram(folder, script, {file});
  }
  // What `lbtrough info` prints for the file.
  json info(const std::string& file) {
    const std::string command =
        "'" LBTROUGH_BINARY "' info '" + (folder / file).string() + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
      pclose(pipe);
    }
    return out.empty() ? json() : json::parse(out);
  }
  TempFolder folder;
};

const std::string kEnterGraph = "wait 500\nmove 200 100\nwait 50\nclick left\nwait 300\n";
const std::string kQuit = "move 300 479\nwait 800\nkey Ctrl+X\nwait 300\n";

TEST_F(AnalysisRun, Explore) {
  test_support::writeCurveFile(folder, "LINE.ISO", curve::CurveKind::ISO, linearIsotherm());
  const auto result =
      run(kEnterGraph + "shot /tmp/picks/line.png\nmove 300 400\nwait 50\npress right\nwait "
                        "50\nrelease right\nwait 500\nshot /tmp/picks/menu.png\n" +
              "key Esc\nwait 300\nmove 20 10\nwait 50\nclick left\nwait 500\nshot "
              "/tmp/picks/ymenu.png\nkey Esc\nwait 500\nmove 620 470\nwait 50\nclick left\nwait "
              "500\nshot /tmp/picks/xmenu.png\nkey Esc\nwait 500\n" + kQuit,
          "LINE.ISO");
  EXPECT_EQ(result.status, 0) << result.errors;
}

}  // namespace
