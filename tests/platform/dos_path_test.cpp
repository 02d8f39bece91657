/*
 * Checks the handling of DOS path texts: splitting into directory, name and extension, expanding
 * to an absolute path, and locating by drive and list of names. Expansion and location ask a
 * callback for the current directory of a drive, so the tests supply those directories themselves
 * and need no disk.
 */
#include "platform/dos_path.h"

#include <gtest/gtest.h>

#include <map>

namespace platform {
namespace {

TEST(DosPath, SplitTakesDirectoryNameAndExtension) {
  struct Case {
    const char* path;
    SplitPath parts;
  };
  // The directory part keeps its closing backslash or colon, and a dot inside it starts no
  // extension. After it the last dot counts: "A.B.TEXT" gives "A.B" and ".TEX", cut to the dot and
  // three characters.
  const Case cases[] = {
      {"C:\\DATA\\*.ISO", {"C:\\DATA\\", "*", ".ISO"}},
      {"D:\\*.DPS", {"D:\\", "*", ".DPS"}},
      {"C:\\DATA\\S1.ISO", {"C:\\DATA\\", "S1", ".ISO"}},
      {"A:S1.ISO", {"A:", "S1", ".ISO"}},
      {"*", {"", "*", ""}},
      {"", {"", "", ""}},
      {"C:\\DIR.X\\FILE", {"C:\\DIR.X\\", "FILE", ""}},
      {"C:\\DATA\\", {"C:\\DATA\\", "", ""}},
      {"LONGERNAME.ISO", {"", "LONGERNA", ".ISO"}},
      {"A.B.TEXT", {"", "A.B", ".TEX"}},
      {".ISO", {"", "", ".ISO"}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitPath(c.path), c.parts) << c.path;
}

TEST(DosPath, ExpandMakesAbsoluteUpperCasePaths) {
  const std::map<char, std::string> current = {{'C', "C:\\DATA\\SUB"}, {'D', "D:\\"}};
  const DirectoryOfDrive directoryOf = [&](char drive) {
    const auto it = current.find(drive);
    // The braces build a three-character string such as "E:\", the root, for drives without an
    // entry in the map.
    return it != current.end() ? it->second : std::string{drive, ':', '\\'};
  };
  struct Case {
    const char* path;
    const char* expanded;
  };
  const Case cases[] = {
      {"s1.iso", "C:\\DATA\\SUB\\S1.ISO"},
      {"..", "C:\\DATA"},
      {"..\\..\\..\\x", "C:\\X"},  // never above the root
      {".\\a\\.\\b", "C:\\DATA\\SUB\\A\\B"},
      {"\\", "C:\\"},
      {"\\tmp\\", "C:\\TMP\\"},
      {"c:\\data\\..\\old\\s1.iso", "C:\\OLD\\S1.ISO"},
      {"d:x.dps", "D:\\X.DPS"},
      {"D:", "D:\\"},
      {"C:", "C:\\DATA\\SUB"},
      {"e:\\", "E:\\"},
      {"c:/data//s1.iso", "C:\\DATA\\S1.ISO"},
      {"", "C:\\DATA\\SUB"},
      {"No files", "C:\\DATA\\SUB\\NO FILES"},
  };
  for (const Case& c : cases) EXPECT_EQ(expandPath(c.path, 'C', directoryOf), c.expanded) << c.path;
}

TEST(DosPath, LocateKeepsTheCaseOfNames) {
  // The drive letter comes back in upper case while the names keep their spelling, unlike
  // expandPath, which raises the whole path.
  const PathLocation location = locatePath("d:\\Data\\mofrel.cfg", 'C', [](char drive) {
    return std::string{drive, ':', '\\'};
  });
  EXPECT_EQ(location.drive, 'D');
  EXPECT_EQ(location.names, (std::vector<std::string>{"Data", "mofrel.cfg"}));
  EXPECT_FALSE(location.trailingSeparator);
}

}  // namespace
}  // namespace platform
