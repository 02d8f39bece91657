/*
 * Checks how a path is cut into directory, name and extension, and how the extension alone tells
 * the kind of curve. The directory keeps its closing separator and the extension its dot, so in
 * these cases the three parts joined give the path again.
 */
#include <gtest/gtest.h>

#include "curve/curve_kind.h"
#include "curve/path_split.h"

namespace {

using curve::CurveKind;

TEST(CurvePaths, SplitKeepsDirectoryNameAndExtension) {
  // A slash of either sort or a drive colon ends the directory, and the last dot starts the
  // extension.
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
  // The last extension decides, so .BAK hides the .ISO before it.
  EXPECT_EQ(curve::kindOfPath("x.ISO.BAK"), std::nullopt);
  EXPECT_EQ(curve::kindOfPath("ISO"), std::nullopt);
}

}  // namespace
