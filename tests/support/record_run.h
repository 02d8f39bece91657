#pragma once

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include <gtest/gtest.h>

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

// End-to-end runs of the program on records written into a fresh folder, whose configuration
// has the File dialog list the files of one pattern, and what `lbtrough info` reads back.
class RecordRun : public ::testing::Test {
 protected:
  explicit RecordRun(std::string pattern) : pattern_(std::move(pattern)) {}
  void SetUp() override { folder.write("mofrel.cfg", pattern_ + "\r\n"); }
  // The program run headless in the folder on the script, with the file opened from the
  // command line.
  ProgramRun run(const std::string& script, const std::string& file) {
    return runProgram(folder, script, {file});
  }
  nlohmann::json info(const std::string& file) const { return recordInfo(folder, file); }

  TempFolder folder;

 private:
  std::string pattern_;
};

}  // namespace test_support
