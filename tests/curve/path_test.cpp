/*
 * Checks the helpers that split a path, tell a curve's kind from its extension and swap that
 * extension. The helpers work on the path as text, and the cases mix backslashes, slashes and a
 * bare drive letter.
 */
#include <gtest/gtest.h>

#include "curve/curve_kind.h"
#include "curve/path_split.h"

namespace {

using curve::CurveKind;

// The directory keeps its closing separator, so the three parts joined give the path again. The
// last dot starts the extension: "run.a.dps" gives "run.a" and ".dps".
TEST(CurvePaths, SplitKeepsDirectoryNameAndExtension) {
  const struct {
    const char* path;
    const char* directory;
    const char* name;
    const char* extension;
  } cases[] = {
      {"C:\\DATA\\TEST01.ISO", "C:\\DATA\\", "TEST01", ".ISO"},
      {"/home/lab/run.a.dps", "/home/lab/", "run.a", ".dps"},
      {"A:NAME", "A:", "NAME", ""},
      {"SHORT.P_T", "", "SHORT", ".P_T"},
  };
  for (const auto& c : cases) {
    const curve::PathParts parts = curve::splitPath(c.path);
    EXPECT_EQ(parts.directory, c.directory) << c.path;
    EXPECT_EQ(parts.name, c.name) << c.path;
    EXPECT_EQ(parts.extension, c.extension) << c.path;
  }
}

TEST(CurvePaths, KindIsToldByTheExtensionInAnyCase) {
  EXPECT_EQ(curve::kindOfPath("C:\\X.ISO"), CurveKind::ISO);
  EXPECT_EQ(curve::kindOfPath("x.iso"), CurveKind::ISO);
  EXPECT_EQ(curve::kindOfPath("x.Dps"), CurveKind::DPS);
  EXPECT_EQ(curve::kindOfPath("x.p_t"), CurveKind::P_T);
  EXPECT_EQ(curve::kindOfPath("x.HYS"), CurveKind::HYS);
  EXPECT_EQ(curve::kindOfPath("x.TXT"), CurveKind::TXT);
  EXPECT_EQ(curve::kindOfPath("x.ISO.BAK"), std::nullopt);
  // A name without a dot has no extension, even when it spells one.
  EXPECT_EQ(curve::kindOfPath("ISO"), std::nullopt);
  EXPECT_EQ(curve::kindOfPath("x.csv"), CurveKind::CSV);
  EXPECT_EQ(curve::kindOfPath("book.xlsx"), CurveKind::XLSX);
  EXPECT_EQ(curve::kindOfPath("B3KZ7Q~1.XLS"), CurveKind::XLSX) << "a workbook's DOS name";
  for (const CurveKind kind : {CurveKind::TXT, CurveKind::CSV, CurveKind::XLSX}) {
    EXPECT_TRUE(curve::isImport(kind));
  }
  EXPECT_FALSE(curve::isImport(CurveKind::HYS));
  // The dot in the folder name must not count.
  EXPECT_FALSE(curve::isImportPath("C:\\RUNS.TXT\\A.ISO")) << "by the file's extension alone";
  EXPECT_EQ(curve::extensionOf(CurveKind::XLSX), ".XLSX");
}

// The new extension is passed without its dot. After a dot the whole old extension goes, whatever
// its length; without one the last three characters are replaced, so "NOEXT" becomes "NOISO".
TEST(CurvePaths, AnExtensionIsReplacedWhateverItsLength) {
  const struct {
    const char* path;
    const char* extension;
    const char* replaced;
  } cases[] = {
      {"D:\\RUN.TXT", "ISO", "D:\\RUN.ISO"},
      {"/lab/book.xlsx", "DPS", "/lab/book.DPS"},
      {"D:\\B3KZ7Q~1.ISO", "XLS", "D:\\B3KZ7Q~1.XLS"},
      {"NOEXT", "ISO", "NOISO"},
  };
  for (const auto& c : cases) {
    std::string path = c.path;
    curve::replaceExtension(path, c.extension);
    EXPECT_EQ(path, c.replaced) << c.path;
  }
}

}  // namespace
