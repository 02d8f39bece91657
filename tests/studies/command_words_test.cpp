/*
 * Checks the walk over a command's words that sorts records from options and reports the first
 * thing wrong. A small option handler plays the part of a command's own options, for lines that
 * take one record and for lines that take several.
 */
#include "studies/command_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace studies {
namespace {

// A command's own option: --n takes a value, "bad" being a wrong one.
OwnOption countOption(const std::vector<std::string>& args) {
  // args is held by reference, so the vector must outlive the returned function.
  return [&args](std::size_t& i, std::string& problem) {
    if (args[i] != "--n") return false;
    // Stepping i onto the value uses it up, so the walk does not take it for a record. The size
    // test comes first: with A.ISO --n, i is 1 and 2 >= 2 sets the problem without reading past
    // the end.
    if (i + 1 >= args.size() || args[++i] == "bad") problem = "--n wants a number";
    return true;
  };
}

TEST(CommandLineWalk, TakesOneRecordAndSaysWhatIsWrongFirst) {
  struct Case {
    std::vector<std::string> args;
    const char* problem;
    const char* path;
  };
  const Case cases[] = {
      {{"A.ISO", "--n", "3"}, "", "A.ISO"},
      {{"--n", "3", "A.ISO"}, "", "A.ISO"},
      {{"-"}, "", "-"},
      {{"", "A.ISO"}, "", "A.ISO"},
      {{}, "no record named", ""},
      {{""}, "no record named", ""},
      {{"--n", "3"}, "no record named", ""},
      {{"A.ISO", "B.ISO", "--x"}, "one record at a time", "A.ISO"},
      {{"A.ISO", "--x", "B.ISO"}, "unknown option --x", "A.ISO"},
      {{"A.ISO", "--n", "bad", "B.ISO"}, "--n wants a number", "A.ISO"},
      {{"A.ISO", "--n"}, "--n wants a number", "A.ISO"},
  };
  for (const Case& c : cases) {
    std::string path;
    EXPECT_EQ(walkRecordLine(c.args, countOption(c.args), path), c.problem) << c.problem;
    EXPECT_EQ(path, c.path) << c.problem;
  }
}

TEST(CommandLineWalk, TakesEveryFileInOrder) {
  const std::vector<std::string> args{"A.ISO", "--n", "2", "", "B.ISO"};
  std::vector<std::string> paths;
  EXPECT_EQ(walkCommandLine(args, countOption(args), paths), "");
  EXPECT_EQ(paths, (std::vector<std::string>{"A.ISO", "", "B.ISO"}));

  const std::vector<std::string> unknown{"A.ISO", "--o", "B.ISO"};
  paths.clear();
  EXPECT_EQ(walkCommandLine(unknown, countOption(unknown), paths), "unknown option --o");
  EXPECT_EQ(paths, std::vector<std::string>{"A.ISO"});
}

}  // namespace
}  // namespace studies
