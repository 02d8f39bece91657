#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A command that runs without a window, named by the first word of the command line.
struct ToolCommand {
  std::string_view name;
  int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  // Its usage and options, printed for --help.
  const char* (*usage)();
};

// The command of that name, or none.
const ToolCommand* findToolCommand(std::string_view name);

// Runs the command on the words after its name. A word "--help" or "-h" anywhere prints its
// usage on out instead and returns 0.
int runToolCommand(const ToolCommand& tool, const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err);

}  // namespace app
