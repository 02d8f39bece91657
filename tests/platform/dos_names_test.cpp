#include "platform/dos_names.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

TEST(DosNames, ShortNames) {
  const std::pair<const char*, bool> cases[] = {
      {"S1.ISO", true},
      {"s1.iso", true},
      {"MOFREL.CFG", true},
      {"ABCDEFGH.XYZ", true},
      {"README", true},
      {"A~1.$$$", true},
      {"\x81"
       "BER.TXT",
       true},
      {"ABCDEFGHI.ISO", false},
      {"A.ISOX", false},
      {"A.B.C", false},
      {".ISO", false},
      {"A.", false},
      {"", false},
      {"MY FILE.ISO", false},
      {"A+B.ISO", false},
      {"A*.ISO", false},
      {".", false},
      {"..", false},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(isShortName(name), valid) << name;
}

TEST(DosNames, NewNamesAreCutToEightAndThree) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"experiment.iso", "experime.iso"},
      {"Report.", "Report"},
      {"A.TEXT", "A.TEX"},
      {"ok.p_t", "ok.p_t"},
      {"two words.iso", std::nullopt},
      {"A.B.C", std::nullopt},
      {".iso", std::nullopt},
      {"No files", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(truncateToShortName(name), expected) << name;
  }
}

TEST(DosNames, AliasesForNamesThatAreNot83) {
  const std::vector<std::string> host = {
      "Long File Name.iso", "LongFileName.iso", "notes.backup", ".profile",
      "a.b.c.dps",          "日本.iso",         "plain.txt",    "résumé.txt",
  };
  const std::vector<std::string> dos = assignShortNames(host);
  const std::vector<std::string> expected = {
      "LONGFI~1.ISO", "LONGFI~2.ISO", "NOTES~1.BAC", "PROFIL~1",
      "ABC~1.DPS",    "__~1.ISO",     "PLAIN.TXT",   "R\x82SUM\x82.TXT",
  };
  EXPECT_EQ(dos, expected);
}

TEST(DosNames, NamesDifferingOnlyInCaseGetOneNameEach) {
  const std::vector<std::string> dos = assignShortNames({"data.iso", "DATA.ISO", "Data.Iso"});
  // Byte order of the host names decides: "DATA.ISO" < "Data.Iso" < "data.iso".
  EXPECT_EQ(dos, (std::vector<std::string>{"DATA~2.ISO", "DATA.ISO", "DATA~1.ISO"}));
}

TEST(DosNames, AnAliasNeverTakesTheNameOfAnotherFile) {
  // "longna~1.iso" sorts after the long name but keeps its own name.
  const std::vector<std::string> dos = assignShortNames({"longname-a.iso", "longna~1.iso"});
  EXPECT_EQ(dos, (std::vector<std::string>{"LONGNA~2.ISO", "LONGNA~1.ISO"}));
}

TEST(DosNames, AliasesDoNotDependOnTheOrderTheFolderListsNames) {
  std::vector<std::string> host;
  for (int i = 0; i < 12; ++i) host.push_back("measurement " + std::to_string(i) + ".iso");
  host.push_back("MEASUR~1.ISO");
  const std::vector<std::string> forward = assignShortNames(host);
  std::vector<std::string> reversedHost(host.rbegin(), host.rend());
  std::vector<std::string> reversed = assignShortNames(reversedHost);
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(forward, reversed);

  std::vector<std::string> sorted = forward;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "names repeat";
  // The plain MEASUR~1.ISO keeps its name; the twelve long ones take ~2 .. ~13 in host-name
  // order, which puts "measurement 9.iso" last, its two-digit number shortening the name.
  EXPECT_EQ(forward[12], "MEASUR~1.ISO");
  EXPECT_EQ(forward[0], "MEASUR~2.ISO");
  EXPECT_EQ(forward[9], "MEASU~13.ISO");
  for (const std::string& name : forward) EXPECT_TRUE(isShortName(name)) << name;
}

TEST(DosNames, WildcardsMatchOnTheEightAndThreeFields) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.*", "S1.ISO", true},
      {"*.*", "README", true},
      {"*.*", ".", true},
      {"*.*", "..", true},
      {"*.ISO", "S1.ISO", true},
      {"*.iso", "S1.ISO", true},
      {"*.ISO", "S1.DPS", false},
      {"*.ISO", "..", false},
      {"*", "README", true},
      {"*", "S1.ISO", false},
      {"S?.ISO", "S1.ISO", true},
      {"S?.ISO", "S.ISO", true},
      {"S?.ISO", "S12.ISO", false},
      {"*.P_T", "RUN.P_T", true},
      {"mofrel.cfg", "MOFREL.CFG", true},
      {"MOFREL.CFG", "MOFREL.CF", false},
      {"A*B.ISO", "AXYZ.ISO", true},  // DOS ignores what follows "*" in a field
      {"*.I*", "X.ISO", true},
      {"*.?", "X.I", true},
      {"*.?", "X.IS", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matchesPattern(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

}  // namespace
}  // namespace platform
