#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace studies_test {

using CommandFunction = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

// A command line the command refuses: the exit status and words of what it says on error.
struct Refusal {
  std::vector<std::string> args;
  int status;
  const char* says;
};

// An analysis command run in a fresh folder, what it prints caught run by run.
template <CommandFunction command>
class CommandTest : public testing::Test {
 protected:
  int run(const std::vector<std::string>& args) {
    out.str(""), err.str("");
    return command(args, out, err);
  }
  // Runs each refused command line and checks its status and what it says.
  void expectRefusals(std::span<const Refusal> cases) {
    for (const Refusal& c : cases) {
      EXPECT_EQ(run(c.args), c.status) << c.says;
      EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
  }

  test_support::TempFolder folder;
  std::ostringstream out, err;
};

}  // namespace studies_test
