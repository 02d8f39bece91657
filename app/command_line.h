#pragma once

#include <string>
#include <utility>
#include <vector>

namespace app {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::string script;
  std::string shotAtEnd;
  // Time of day the virtual clock starts at in headless mode, in milliseconds.
  long long clockStart = 10ll * 3600 * 1000;
  std::vector<std::pair<char, std::string>> drives;
  std::vector<std::string> files;
  std::string error;  // set when the line cannot be understood
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();

}  // namespace app
