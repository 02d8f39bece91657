// Feeds arbitrary arguments (the input split at zero bytes) to the command line parser. It
// must either refuse them with a message or give a consistent request.
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.emplace_back();
    } else {
      arguments.back() += static_cast<char>(data[i]);
    }
  }
  const app::CommandLine line = app::parseCommandLine(arguments);
  if (!line.error.empty()) return 0;
  fuzz::check(!line.headless || !line.script.empty());
  fuzz::check(line.headless || (line.script.empty() && line.shotAtEnd.empty()));
  for (const auto& [letter, folder] : line.drives) {
    fuzz::check(letter >= 'A' && letter <= 'Z' && !folder.empty());
  }
  return 0;
}
