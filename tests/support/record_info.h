#pragma once

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/program_run.h"

namespace test_support {

// What `lbtrough info` prints on standard output for a file of the folder.
inline std::string recordInfoText(const TempFolder& folder, const std::string& file) {
  const std::string command =
      "'" LBTROUGH_BINARY "' info '" + (folder / file).string() + "' 2>/dev/null";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// The same read as JSON: null when it prints nothing.
inline nlohmann::json recordInfo(const TempFolder& folder, const std::string& file) {
  const std::string out = recordInfoText(folder, file);
  return out.empty() ? nlohmann::json() : nlohmann::json::parse(out);
}

}  // namespace test_support
