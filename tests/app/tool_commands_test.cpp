// The windowless commands' --help: each prints its own usage on the output and succeeds,
// wherever the word stands and whatever else is on the line.
#include "app/tool_commands.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

class ToolCommandHelp : public testing::TestWithParam<std::string> {};

TEST_P(ToolCommandHelp, PrintsTheUsageAndSucceeds) {
  const ToolCommand* tool = findToolCommand(GetParam());
  ASSERT_NE(tool, nullptr);
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                               {"NO_SUCH.ISO", "-o", "x", "-h"},
                                               {"--no-such-option", "--help"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(runToolCommand(*tool, args, out, err), 0) << args.back();
    EXPECT_EQ(out.str().rfind("usage: lbtrough " + GetParam() + " ", 0), 0u) << out.str();
    EXPECT_EQ(err.str(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, ToolCommandHelp,
                         testing::Values("info", "convert", "survey", "plot", "modulus", "fit",
                                         "mixing", "average", "hysteresis", "relax"),
                         [](const auto& info) { return info.param; });

TEST(ToolCommands, AreFoundByTheirExactName) {
  EXPECT_EQ(findToolCommand("Plot"), nullptr);
  EXPECT_EQ(findToolCommand("STEARIC.ISO"), nullptr);
  ASSERT_NE(findToolCommand("plot"), nullptr);
  EXPECT_EQ(findToolCommand("plot")->name, "plot");
}

}  // namespace
}  // namespace app
