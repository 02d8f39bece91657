/*
 * Checks with tables of examples how one configuration line, a directory followed by "*" and an
 * extension, is taken apart, rebuilt and decoded, and where its file belongs. The inputs are
 * passed as plain arguments, so no program run or prepared folder is needed. The split result is
 * what the write-back cases start from: it is compared with the directory and extension in use at
 * the end, and a new line results only when they differ. An empty optional there means that
 * nothing is to be written.
 */
#include "app/configuration.h"

#include <gtest/gtest.h>

namespace app {
namespace {

struct SplitCase {
  std::string line;
  std::string directory;
  std::string extension;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of its type; it makes failures show the line.
void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << '"' << c.line << '"';
}

class ConfigurationSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ConfigurationSplit, GivesDirectoryAndExtension) {
  const auto parts = splitConfigurationLine(GetParam().line);
  // substr returns the whole string when it is shorter than 79 characters, so one check serves
  // short and long lines.
  EXPECT_EQ(parts.currentPath, GetParam().line.substr(0, 79));
  EXPECT_EQ(parts.dataDirectory, GetParam().directory);
  EXPECT_EQ(parts.dataExtension, GetParam().extension);
}

INSTANTIATE_TEST_SUITE_P(Lines, ConfigurationSplit,
                         ::testing::Values(SplitCase{"C:\\DATA\\*.ISO", "C:\\DATA\\", ".ISO"},
                                           SplitCase{"D:\\*.DPS", "D:\\", ".DPS"},
                                           SplitCase{"*", "", ""}, SplitCase{"", "", ""},
                                           SplitCase{"C:\\LAB\\RUNS\\*.P_T", "C:\\LAB\\RUNS\\",
                                                     ".P_T"}));

TEST(ConfigurationSplit, CutsALongLineTo79CharactersFirst) {
  // The directory alone is 3 + 75 + 1 = 79 characters, so the first cut removes exactly "*.ISO". A
  // second, shorter limit then applies to the directory: 67 characters remain, "C:\" and 64
  // letters, without the closing backslash.
  const std::string directory = "C:\\" + std::string(75, 'A') + "\\";
  const auto parts = splitConfigurationLine(directory + "*.ISO");
  EXPECT_EQ(parts.currentPath.size(), 79u);
  EXPECT_EQ(parts.dataDirectory, directory.substr(0, 67));
  EXPECT_EQ(parts.dataExtension, "") << "the extension fell beyond the cut";
}

TEST(ConfigurationLine, IsDirectoryStarExtension) {
  EXPECT_EQ(configurationLineFor("C:\\DATA\\", ".ISO"), "C:\\DATA\\*.ISO");
  EXPECT_EQ(configurationLineFor("", ""), "*");
}

struct ChangeCase {
  std::string directory;
  std::string drive;
  std::string belowRoot;
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << '"' << c.directory << '"';
}

class DirectoryChangeSteps : public ::testing::TestWithParam<ChangeCase> {};

// The backslashes on both sides of the part below the root are dropped: "C:\LAB\RUNS\" gives "C:"
// and "LAB\RUNS", while "D:\" leaves nothing to enter below the root.
TEST_P(DirectoryChangeSteps, GoToDriveRootThenBelow) {
  const auto changes = directoryChangesFor(GetParam().directory);
  EXPECT_EQ(changes.drive, GetParam().drive);
  EXPECT_EQ(changes.belowRoot, GetParam().belowRoot);
}

INSTANTIATE_TEST_SUITE_P(Directories, DirectoryChangeSteps,
                         ::testing::Values(ChangeCase{"C:\\DATA\\", "C:", "DATA"},
                                           ChangeCase{"C:\\LAB\\RUNS\\", "C:", "LAB\\RUNS"},
                                           ChangeCase{"D:\\", "D:", ""}, ChangeCase{"", "", ""}));

TEST(ConfigurationText, AUtf8LineIsReadInCodePage437) {
  EXPECT_EQ(configurationText("C:\\DATA\\*.ISO"), "C:\\DATA\\*.ISO");
  // The two bytes C3 A9 become the single byte 82. The "e" after them is written as \x65 because a
  // hex escape would swallow a plain "e" as another digit.
  EXPECT_EQ(configurationText("C:\\Donn\xC3\xA9\x65s\\*.ISO"), "C:\\Donn\x82\x65s\\*.ISO");
  // A lone 9A is a continuation byte without a lead byte, so the line is not valid UTF-8 and its
  // bytes are kept.
  EXPECT_EQ(configurationText("C:\\M\x9ALLER\\*.ISO"), "C:\\M\x9ALLER\\*.ISO")
      << "code page 437 as DOS wrote it stays";
}

struct WriteBackCase {
  const char* what;
  std::optional<ConfigurationLine> read;
  std::string fallback;
  std::string directory;
  std::string extension;
  std::optional<std::string> written;
};

void PrintTo(const WriteBackCase& c, std::ostream* os) {
  *os << c.what;
}

class WriteBack : public ::testing::TestWithParam<WriteBackCase> {};

TEST_P(WriteBack, WritesOnlyWhatTheUserChanged) {
  const WriteBackCase& c = GetParam();
  EXPECT_EQ(lineToWriteBack(c.read, c.fallback, c.directory, c.extension), c.written);
}

const ConfigurationLine kData = splitConfigurationLine("C:\\DATA\\*.ISO");
const ConfigurationLine kMissing = splitConfigurationLine("C:\\MISSING\\*.ISO");

// Letter case does not count as a change. In "FellBackOtherExtension" the directory still equals
// the fallback "C:\", so the user did not choose it: the line keeps "C:\MISSING\" and takes only
// the new ".P_T". With no line read, "*" is written even for empty values.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteBack,
    ::testing::Values(
        WriteBackCase{"Unchanged", kData, "", "C:\\DATA\\", ".ISO", std::nullopt},
        WriteBackCase{"OtherCase", kData, "", "c:\\data\\", ".iso", std::nullopt},
        WriteBackCase{"OtherFolder", kData, "", "C:\\RUNS\\", ".ISO", "C:\\RUNS\\*.ISO"},
        WriteBackCase{"OtherExtension", kData, "", "C:\\DATA\\", ".DPS", "C:\\DATA\\*.DPS"},
        WriteBackCase{"FellBack", kMissing, "C:\\", "C:\\", ".ISO", std::nullopt},
        WriteBackCase{"FellBackOtherExtension", kMissing, "C:\\", "C:\\", ".P_T",
                      "C:\\MISSING\\*.P_T"},
        WriteBackCase{"FellBackThenChose", kMissing, "C:\\", "C:\\RUNS\\", ".ISO",
                      "C:\\RUNS\\*.ISO"},
        WriteBackCase{"NoneRead", std::nullopt, "", "", "", "*"}));

struct FolderCase {
  std::string name;
  bool startHoldsFile;
  bool startWritable;
  const char* xdgConfigHome;
  const char* home;
  std::string folder;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
  *os << c.name;
}

class ConfigurationFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ConfigurationFolder, IsTheStartFolderUnlessItCanTakeNoFile) {
  const FolderCase& c = GetParam();
  const auto folder = configurationFolder(
      {"/opt/lbtrough", c.startHoldsFile, c.startWritable, c.xdgConfigHome, c.home});
  EXPECT_EQ(folder, std::filesystem::path(c.folder));
}

// The order of precedence is a file already in the start folder, a writable start folder, an
// absolute XDG folder, then ".config" under home. With none of these the start folder is the
// answer again, though it is not writable.
INSTANTIATE_TEST_SUITE_P(
    Places, ConfigurationFolder,
    ::testing::Values(
        FolderCase{"WritableStart", false, true, "/x", "/home/lab", "/opt/lbtrough"},
        FolderCase{"StartHoldsOne", true, false, "/x", "/home/lab", "/opt/lbtrough"},
        FolderCase{"XdgFolder", false, false, "/home/lab/cfg", "/home/lab",
                   "/home/lab/cfg/lbtrough"},
        FolderCase{"RelativeXdgIgnored", false, false, "cfg", "/home/lab",
                   "/home/lab/.config/lbtrough"},
        FolderCase{"EmptyXdgIgnored", false, false, "", "/home/lab", "/home/lab/.config/lbtrough"},
        FolderCase{"NoXdg", false, false, nullptr, "/home/lab", "/home/lab/.config/lbtrough"},
        FolderCase{"NoHomeEither", false, false, nullptr, nullptr, "/opt/lbtrough"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace app
