#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test_support {

// A fresh folder under the system's temporary folder, removed again at the end of the test.
class TempFolder {
 public:
  // The folder has a DOS 8.3 name (LB and six hex digits of a hash of the test's name and the
  // process), so the program reaches it under its own name, never through an alias shared
  // with the other temporary folders of tests running beside it. It is made new: a folder of
  // that name left by another run (or another build's tests running at the same time) is
  // never reused or removed.
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string test =
        std::string(info->test_suite_name()) + "." + info->name() + "#" + std::to_string(getpid());
    std::uint32_t hash = 2166136261u;
    for (const char c : test) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    for (std::uint32_t attempt = 0;; ++attempt) {
      char name[9];
      std::snprintf(name, sizeof name, "LB%06X", (hash + attempt) & 0xFFFFFFu);
      path_ = std::filesystem::temp_directory_path() / name;
      if (std::filesystem::create_directory(path_)) break;
    }
  }
  ~TempFolder() {
    std::filesystem::remove_all(path_);
    std::filesystem::remove_all(stateHome());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  void write(const std::string& name, const std::string& content) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << content;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
  // The XDG state folder of the program runs in this folder (where recovery copies go),
  // beside the folder so that it never shows among its files.
  std::filesystem::path stateHome() const { return path_.string() + ".state"; }

 private:
  std::filesystem::path path_;
};

struct ProgramRun {
  int status = -1;
  std::string errors;  // what the program wrote on standard error
};

// Runs the program headless in folder with the script (and further arguments), as a user
// would from that folder.
inline ProgramRun runProgram(const TempFolder& folder, const std::string& script,
                             const std::vector<std::string>& arguments = {}) {
  folder.write("script.txt", script);
  std::string command = "cd '" + folder.path().string() + "' && XDG_STATE_HOME='" +
                        folder.stateHome().string() +
                        "' '" LBTROUGH_BINARY "' --headless --script script.txt";
  for (const auto& a : arguments) command += " '" + a + "'";
  command += " 2> stderr.txt < /dev/null";
  const int raw = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.errors = folder.read("stderr.txt");
  return run;
}

struct CommandRun {
  int status = -1;
  std::string out;     // what the program wrote on standard output
  std::string errors;  // what the program wrote on standard error
};

// Runs the program in folder with the words (a shell line, quoted by the caller) and no
// input, as a user runs a windowless command from that folder.
inline CommandRun runCommand(const TempFolder& folder, const std::string& words) {
  const std::string command = "cd '" + folder.path().string() + "' && '" LBTROUGH_BINARY "' " +
                              words + " > out.txt 2> err.txt < /dev/null";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, folder.read("out.txt"), folder.read("err.txt")};
}

}  // namespace test_support
