/*
 * Checks how host file names become DOS names of up to eight characters plus a three-character
 * extension, and how wildcard patterns match them. Most tests hand a whole folder listing to
 * assignShortNames and compare the result by index, since the answer for a host name sits at that
 * name's position. The long-name tests look at the form and uniqueness of an alias, not its full
 * text, so the way its middle characters are chosen stays free. A HeldNames object passed to two
 * successive calls carries earlier assignments into the later one.
 */
#include "platform/dos_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

TEST(DosNames, ShortNames) {
  // The literal with byte 81h is split in two because a hex escape takes in all hex digits that
  // follow it; written as one string, the B and E of BER would become part of the escape.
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
  // Cutting comes before the verdict: "experiment" loses its last two letters and passes, with its
  // case kept. Names that stay invalid after the cut, through a space, a second dot or an empty
  // base, give no value.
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
  struct Case {
    std::string host;
    std::string start;      // the alias begins with the name's first character
    std::string extension;  // and keeps up to three of its extension
  };
  const std::vector<Case> cases = {
      {"Long File Name.iso", "L", ".ISO"}, {"LongFileName.iso", "L", ".ISO"},
      {"notes.backup", "N", ".BAC"},       {".profile", "P", ""},
      {"a.b.c.dps", "A", ".DPS"},          {"日本.iso", "_", ".ISO"},
  };
  std::vector<std::string> host;
  for (const Case& c : cases) host.push_back(c.host);
  host.push_back("plain.txt");
  // This name needs no alias: its accented letters take one byte each in the DOS name, so the base
  // is six characters long, as the check on dos[7] shows.
  host.push_back("résumé.txt");
  const std::vector<std::string> dos = assignShortNames(host);
  // The loop stops at the table's six names. The two appended after them land at indexes 6 and 7
  // and are checked separately.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_TRUE(isShortName(dos[i])) << dos[i];
    EXPECT_EQ(dos[i].substr(0, 1), cases[i].start) << dos[i];
    // Finding the tail at index 6 means six characters stand before it, even for a base as short
    // as that of "a.b.c.dps", so the base of an alias fills its eight places.
    EXPECT_EQ(dos[i].find("~1"), 6u) << dos[i];
    const auto dot = dos[i].find('.');
    EXPECT_EQ(dot == std::string::npos ? "" : dos[i].substr(dot), cases[i].extension) << dos[i];
  }
  // Both aliases start with L, carry ~1 at the same place and end in .ISO, so the difference has
  // to lie in their second to sixth characters.
  EXPECT_NE(dos[0], dos[1]);
  EXPECT_EQ(dos[6], "PLAIN.TXT");
  EXPECT_EQ(dos[7], "R\x82SUM\x82.TXT");
}

TEST(DosNames, AnAliasDependsOnlyOnItsOwnName) {
  // Files that appear beside a long-named file later must not change the name the program
  // knows it by, or a save through that name would hit another file.
  const std::string alone = assignShortNames({"isotherm run 07.iso"})[0];
  // The name under test stays at index 0. The crowd shares its first letters and extension, and
  // the two ISOTHE~ names occupy what a plain "first six letters plus number" scheme would hand
  // out.
  std::vector<std::string> crowd = {"isotherm run 07.iso"};
  for (int i = 0; i < 30; ++i) crowd.push_back("isotherm run 0" + std::to_string(i) + "a.iso");
  crowd.push_back("ISOTHE~1.ISO");
  crowd.push_back("ISOTHE~2.ISO");
  EXPECT_EQ(assignShortNames(crowd)[0], alone);
}

TEST(DosNames, AFolderOfSimilarLongNamesRarelyNumbersAnAliasOn) {
  std::vector<std::string> host;
  for (int i = 0; i < 10000; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "Measurement run %05d of stearic acid.ISO", i);
    host.emplace_back(name);
  }
  const std::vector<std::string> dos = assignShortNames(host);
  // Counts names without "~1.", meaning those pushed on to ~2 or higher. The 10000 names differ in
  // five digits in the middle, so an alias built from the leading letters alone would fail here at
  // once.
  const auto numberedOn = std::count_if(dos.begin(), dos.end(), [](const std::string& name) {
    return name.find("~1.") == std::string::npos;
  });
  EXPECT_LE(numberedOn, 5) << "names sharing an alias form";
}

// Two names of the folder above that share an alias form: the one that sorts first takes ~1
// when both are read together.
constexpr const char* kEarlierTwin = "Measurement run 06695 of stearic acid.ISO";
constexpr const char* kLaterTwin = "Measurement run 20400 of stearic acid.ISO";

TEST(DosNames, HeldNamesKeepTheirFilesWhenNamesAppearBeside) {
  // Read alone, the twins must get the same alias. Otherwise the first case below would contain no
  // clash and would pass without testing anything.
  ASSERT_EQ(assignShortNames({kEarlierTwin}), assignShortNames({kLaterTwin}))
      << "the twins no longer share an alias form";
  struct Case {
    const char* what;
    std::vector<std::string> first;  // the folder as read first
    std::string added;               // a name that sorts before and wants the same DOS name
  };
  const Case cases[] = {
      {"an alias", {kLaterTwin, "other.iso"}, kEarlierTwin},
      {"a plain name", {"s1.iso"}, "S1.ISO"},
  };
  for (const Case& c : cases) {
    HeldNames held;
    // The first call fills held and the second consults it. With a fresh object the added name,
    // which sorts first, could take the DOS name already given out.
    const std::vector<std::string> before = assignShortNames(c.first, held);
    std::vector<std::string> grown = c.first;
    grown.push_back(c.added);
    const std::vector<std::string> after = assignShortNames(grown, held);
    // The new name is appended at the end, so the older files keep their indexes and can be
    // compared one to one.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]) << c.what;
    EXPECT_NE(after.back(), before[0]) << c.what;
    EXPECT_TRUE(isShortName(after.back())) << after.back();
    // The second call also records the newcomer under its host name, so a third reading would find
    // it held too.
    EXPECT_EQ(held.at(c.added), after.back()) << c.what;
  }
}

TEST(DosNames, NamesDifferingOnlyInCaseGetOneNameEach) {
  const std::vector<std::string> dos = assignShortNames({"data.iso", "DATA.ISO", "Data.Iso"});
  // All three names become DATA.ISO in upper case. The one already spelt that way keeps it
  // although it is listed second, and the other two must take different names.
  EXPECT_EQ(dos[1], "DATA.ISO");
  EXPECT_NE(dos[0], dos[2]);
  for (const std::string& name : dos) EXPECT_TRUE(name.ends_with(".ISO")) << name;
}

TEST(DosNames, AnAliasNeverTakesTheNameOfAnotherFile) {
  const std::string alias = assignShortNames({"longname-a.iso"})[0];
  // The alias from the first call is fed back as a real file name, which forces a clash whatever
  // form aliases take. The long name has to give way.
  const std::vector<std::string> dos = assignShortNames({"longname-a.iso", alias});
  EXPECT_EQ(dos[1], alias) << "the plain name keeps its own name";
  EXPECT_NE(dos[0], alias);
  EXPECT_TRUE(isShortName(dos[0])) << dos[0];
}

TEST(DosNames, AliasesDoNotDependOnTheOrderTheFolderListsNames) {
  std::vector<std::string> host;
  for (int i = 0; i < 12; ++i) host.push_back("measurement " + std::to_string(i) + ".iso");
  const std::vector<std::string> forward = assignShortNames(host);
  std::vector<std::string> reversedHost(host.rbegin(), host.rend());
  std::vector<std::string> reversed = assignShortNames(reversedHost);
  // Turning the result round again lines up index i with the same host name in both lists.
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(forward, reversed);

  std::vector<std::string> sorted = forward;
  // adjacent_find sees only neighbours, so equal names must be brought together by sorting first.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "names repeat";
  for (const std::string& name : forward) EXPECT_TRUE(isShortName(name)) << name;
}

TEST(DosNames, WildcardsMatchOnTheEightAndThreeFields) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // Name and extension are compared as blank-padded fields. "S?" therefore matches "S", because ?
  // accepts the blank in the second place, but not "S12", whose third character meets a blank in
  // the pattern. "*" alone leaves the extension blank, so it matches README and not S1.ISO, while
  // "*.*" matches both.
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
