/*
 * Tests the DOS view of host folders: drive mapping, path lookup, directory searches, attributes,
 * dates and the operations that change files and folders. A test typically prepares host files in
 * a temporary folder mapped as drive D, acts through DosFileSystem with DOS paths, and then checks
 * the returned code and the folder itself. Names are the central concern, since host names can be
 * long, mixed in case or non-ASCII while DOS paths use 8.3 names, and both directions have to
 * agree. Several tables are sequences rather than independent cases: each row starts from the
 * folders and current directories the rows before it left.
 */
#include "platform/dos_files.h"
#include <algorithm>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "platform/dos_names.h"
#include "tests/platform/dos_temp_folder.h"

namespace platform {
namespace {

using namespace attribute;

// The DOS name a host name that is not 8.3 is known by; it depends on that name alone.
std::string alias(const std::string& hostName) {
  // The list holds one name, so no neighbour can influence the result. Tests compare with this
  // value instead of spelling out an alias.
  return assignShortNames({hostName})[0];
}

// For expected lists that contain aliases, whose place in the order is not obvious from the host
// name.
std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Reads the whole result list and keeps its order, so comparisons with it also check how the
// search sorts. The search's own position does not move.
std::vector<std::string> namesOf(const DirectorySearch& search) {
  std::vector<std::string> names;
  for (const DirEntry& entry : search.entries()) names.push_back(entry.name);
  return names;
}

class DosFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(files.mapDrive('D', folder.path()));
    ASSERT_EQ(files.changeDirectory("D:\\"), DosError::none);
  }

  // The whole content of a file read through the DOS layer, or the open error.
  DosResult<std::string> readAll(std::string_view path) {
    auto [error, file] = files.openRead(path);
    if (error != DosError::none) return {error, {}};
    std::string content;
    std::uint8_t buffer[256];
    for (;;) {
      const DosResult<std::size_t> got = file.read(buffer);
      content.append(reinterpret_cast<const char*>(buffer), got.value);
      // A short block means the end or a failure, and the file's kept error tells which. A
      // 300-byte file takes blocks of 256 and 44; one of exactly 256 bytes needs a second read
      // that returns 0.
      if (got.value < sizeof buffer) break;
    }
    return {file.error(), content};
  }

  // Must outlive the file system that maps a drive to it, hence the order of these two members.
  TempFolder folder;
  DosFileSystem files;
};

TEST(DosFileSystemStart, DriveCIsTheHostRootAndTheWorkingDirectoryIsCurrent) {
  const DosFileSystem files;
  EXPECT_EQ(files.drives(), std::vector<char>{'C'});
  EXPECT_EQ(files.currentDrive(), 'C');
  // The current directory is taken as a DOS path and translated back, so this also covers
  // shortened names along the way.
  const std::optional<std::filesystem::path> host = files.hostPath(files.currentDirectory());
  ASSERT_TRUE(host);
  // Compares the directories themselves, not their spelling, which may differ through links.
  EXPECT_TRUE(std::filesystem::equivalent(*host, std::filesystem::current_path()));
  EXPECT_EQ(files.hostPath("C:\\"), std::filesystem::path("/"));
}

TEST_F(DosFilesTest, HostFilesAreReachableThroughDriveC) {
  folder.write("run1.iso", "run1");
  // The drive whose folder holds the file most closely names it.
  EXPECT_EQ(files.dosPath(folder.path() / "run1.iso"), "D:\\RUN1.ISO");
  const DosFileSystem plain;
  const std::optional<std::string> dos = plain.dosPath(folder.path() / "run1.iso");
  ASSERT_TRUE(dos);
  EXPECT_EQ(dos->substr(0, 3), "C:\\");
  // The path came from another DosFileSystem, yet it is opened through this one. Any alias in it
  // must therefore come out the same in both.
  EXPECT_EQ(readAll(*dos).value, "run1");
}

TEST_F(DosFilesTest, NamesAreFoundWhateverTheirCase) {
  folder.write("Data/Run1.iso", "run1");
  folder.write("Data/Sub/deep.DPS", "deep");
  struct Case {
    const char* path;
    DosError error;
    const char* content;
  };
  // The rows cover absolute, relative and drive-relative paths, dot steps and forward slashes. A
  // missing last part gives fileNotFound, while a missing folder before it, or a file used as a
  // folder, gives pathNotFound.
  const Case cases[] = {
      {"D:\\DATA\\RUN1.ISO", DosError::none, "run1"},
      {"d:\\data\\run1.iso", DosError::none, "run1"},
      {"D:\\Data\\Run1.ISO", DosError::none, "run1"},
      {"DATA\\RUN1.ISO", DosError::none, "run1"},
      {"\\data\\..\\DATA\\.\\run1.iso", DosError::none, "run1"},
      {"D:data/sub/DEEP.dps", DosError::none, "deep"},
      {"D:\\DATA\\NONE.ISO", DosError::fileNotFound, ""},
      {"D:\\NOPE\\RUN1.ISO", DosError::pathNotFound, ""},
      {"D:\\DATA\\RUN1.ISO\\X", DosError::pathNotFound, ""},
      {"D:\\DATA\\NO FILES", DosError::fileNotFound, ""},
  };
  for (const Case& c : cases) {
    const DosResult<std::string> got = readAll(c.path);
    EXPECT_EQ(got.error, c.error) << c.path;
    EXPECT_EQ(got.value, c.content) << c.path;
  }
}

TEST_F(DosFilesTest, EveryHostFileIsReachableUnderItsDosName) {
  // Chosen to compete for the same DOS names: three spellings of data.iso, two long names that
  // differ only in spaces, and names with non-ASCII letters or several dots. The case variants
  // need a host file system that tells them apart.
  const std::vector<std::string> hostNames = {
      "Long File Name.iso", "LongFileName.iso", "data.iso",  "DATA.ISO",  "Data.Iso",
      "résumé.txt",         "日本.iso",         "a.b.c.dps", "UPPER.P_T", "x",
  };
  for (std::size_t i = 0; i < hostNames.size(); ++i) {
    // The content is the file's index, so reading it back shows which host file a DOS name led to.
    folder.write(hostNames[i], "file " + std::to_string(i));
  }
  const DirectorySearch search = files.findFirst("D:\\*.*", kAnyFile);
  ASSERT_EQ(search.status(), DosError::none);
  ASSERT_EQ(search.entries().size(), hostNames.size());

  // A set drops repeats: if two of the ten DOS names opened the same file, fewer than ten contents
  // would be left.
  std::set<std::string> reached;
  for (const DirEntry& entry : search.entries()) {
    EXPECT_TRUE(isShortName(entry.name)) << entry.name;
    EXPECT_EQ(entry.name, asciiUpper(entry.name));
    const DosResult<std::string> content = readAll("D:\\" + entry.name);
    EXPECT_EQ(content.error, DosError::none) << entry.name;
    reached.insert(content.value);
  }
  EXPECT_EQ(reached.size(), hostNames.size()) << "two DOS names lead to one host file";

  // Host path -> DOS path -> host path.
  for (const std::string& hostName : hostNames) {
    const std::optional<std::string> dos = files.dosPath(folder.path() / hostName);
    ASSERT_TRUE(dos) << hostName;
    // The host path must come back in its exact spelling, which tells data.iso from DATA.ISO.
    EXPECT_EQ(files.hostPath(*dos), folder.path() / hostName) << *dos;
  }
}

TEST_F(DosFilesTest, LongNamesTypedInFullStillWork) {
  folder.write("Long File Name.iso", "long");
  folder.write("longername.iso", "longer");
  // Has spaces and more than eight characters, so it is no valid 8.3 name, yet it matches the host
  // name when case is ignored.
  EXPECT_EQ(readAll("D:\\long file name.ISO").value, "long");
  // Must be matched in full before any cut to eight letters, which would give LONGERNA.ISO and
  // miss the file.
  EXPECT_EQ(readAll("D:\\LONGERNAME.ISO").value, "longer");
  EXPECT_EQ(readAll("D:\\" + alias("Long File Name.iso")).value, "long");
}

TEST_F(DosFilesTest, WritingThroughAnAliasWritesTheHostFile) {
  folder.write("Long File Name.iso", "old");
  // Create has to find the existing file behind the alias and truncate it; otherwise a second file
  // named like the alias would appear.
  auto [error, file] = files.create("D:\\" + alias("Long File Name.iso"));
  ASSERT_EQ(error, DosError::none);
  EXPECT_EQ(file.write("new"), DosError::none);
  file.close();
  EXPECT_EQ(folder.read("Long File Name.iso"), "new");
}

TEST_F(DosFilesTest, ANameOnceShownKeepsItsFileWhenFilesAppearBeside) {
  // Each pair: the file first listed, then one that sorts before it and would take its DOS
  // name if the folder were read afresh (the long pair shares an alias form).
  const std::pair<std::string, std::string> cases[] = {
      {"Measurement run 20400 of stearic acid.ISO", "Measurement run 06695 of stearic acid.ISO"},
      {"s1.iso", "S1.ISO"},
  };
  // The order inside the loop is the test: list the folder so the name is handed out, add the
  // rival, then use the old name again.
  for (const auto& [first, added] : cases) {
    folder.write(first, "first");
    const DirectorySearch before = files.findFirst("D:\\*.ISO", kArchive);
    ASSERT_EQ(before.status(), DosError::none);
    std::string name;
    for (const DirEntry& entry : before.entries()) {
      // The file is recognised by its content, so the test need not predict which DOS name it was
      // given.
      if (readAll("D:\\" + entry.name).value == "first") name = entry.name;
    }
    ASSERT_FALSE(name.empty()) << first;
    // Sorts before the listed file: "06695" comes before "20400", and upper-case S before
    // lower-case s.
    folder.write(added, "added");
    EXPECT_EQ(readAll("D:\\" + name).value, "first") << name << " now names " << added;
    EXPECT_EQ(files.hostPath("D:\\" + name), folder.path() / first);
    // Both files go before the next pair, because the search above looks for the content "first"
    // and must find just one such file.
    std::filesystem::remove(folder.path() / first);
    std::filesystem::remove(folder.path() / added);
  }
}

TEST_F(DosFilesTest, PathsWrittenWithEarlierAliasesStillLeadToTheirFiles) {
  // Earlier versions named these LO5310~1 and LOBF15~1.ISO (two characters, four hex digits),
  // and a configuration may still hold such a path.
  folder.write("long folder name/Long File Name.iso", "long");
  ASSERT_EQ(files.changeDirectory("D:\\LO5310~1"), DosError::none);
  // The old alias is accepted as input, but the directory is reported under its present alias.
  EXPECT_EQ(files.currentDirectory(), "D:\\" + alias("long folder name"));
  EXPECT_EQ(readAll("D:\\LO5310~1\\LOBF15~1.ISO").value, "long");
  folder.write("long folder name/LOBF15~1.ISO", "plain");
  // Relative to the long folder entered above, where the old alias and a real file now compete for
  // one name.
  EXPECT_EQ(readAll("LOBF15~1.ISO").value, "plain") << "a file of that very name wins";
}

TEST_F(DosFilesTest, NewFilesGetTheNameAsWrittenCutTo83) {
  // The case is kept as typed, and only the length is cut: "Experiment" has ten letters and
  // becomes "Experime".
  const std::pair<const char*, const char*> cases[] = {
      {"D:\\mofrel.cfg", "mofrel.cfg"},
      {"D:\\S1.PCX", "S1.PCX"},
      {"D:\\Experiment.iso", "Experime.iso"},
  };
  for (const auto& [dos, host] : cases) {
    EXPECT_EQ(files.create(dos).error, DosError::none) << dos;
    EXPECT_TRUE(folder.has(host)) << host;
  }
  // A space is not allowed in a new name. The code is the same as for a missing folder, so callers
  // cannot tell the two apart.
  EXPECT_EQ(files.create("D:\\two words.iso").error, DosError::pathNotFound);
  EXPECT_EQ(files.create("D:\\NOPE\\X.ISO").error, DosError::pathNotFound);
}

TEST_F(DosFilesTest, AttributesAndSearchMasks) {
  folder.write("plain.iso", "12345");
  folder.write("ro.iso", "");
  ::chmod((folder.path() / "ro.iso").c_str(), 0444);
  folder.write(".hidden.iso", "");
  folder.makeFolder("SUB");
  folder.makeFolder(".git");

  const DirectorySearch all = files.findFirst("D:\\*.*", kAnyFile);
  std::vector<std::pair<std::string, int>> attributes;
  for (const DirEntry& entry : all.entries()) attributes.emplace_back(entry.name, entry.attributes);
  // The values are sums of DOS attribute bits: 0x01 read-only, 0x02 hidden, 0x10 directory, 0x20
  // archive. A folder with a leading dot gives 0x10 + 0x02 = 0x12, and a write-protected file
  // gives 0x20 + 0x01 = 0x21.
  EXPECT_EQ(attributes, (std::vector<std::pair<std::string, int>>{
                            {alias(".git"), 0x12},
                            {alias(".hidden.iso"), 0x22},
                            {"PLAIN.ISO", 0x20},
                            {"RO.ISO", 0x21},
                            {"SUB", 0x10},
                        }));
  EXPECT_EQ(all.entries()[2].size, 5u);

  struct Case {
    std::uint8_t mask;
    std::vector<std::string> names;
  };
  // Ordinary and read-only files match even a mask of 0; directory and hidden entries need their
  // bit in the mask. The folder .git carries both bits, so neither kDirectory nor kHidden alone
  // shows it, only the two together.
  const Case cases[] = {
      {kArchive, {"PLAIN.ISO", "RO.ISO"}},
      {0, {"PLAIN.ISO", "RO.ISO"}},
      {kDirectory, {"PLAIN.ISO", "RO.ISO", "SUB"}},
      {kHidden, {alias(".hidden.iso"), "PLAIN.ISO", "RO.ISO"}},
      {kDirectory | kHidden,
       sorted({alias(".git"), alias(".hidden.iso"), "PLAIN.ISO", "RO.ISO", "SUB"})},
  };
  for (const Case& c : cases) {
    // Widened to int because a uint8_t would be printed as a character.
    EXPECT_EQ(namesOf(files.findFirst("D:\\*.*", c.mask)), c.names) << int{c.mask};
  }
}

TEST_F(DosFilesTest, SubdirectoriesHoldDotEntriesAndRootsDoNot) {
  folder.write("SUB/a.iso", "");
  folder.makeFolder("SUB/INNER");
  // The dot entries match *.* and come first, but they do not match *.ISO below.
  EXPECT_EQ(namesOf(files.findFirst("D:\\SUB\\*.*", kDirectory)),
            (std::vector<std::string>{".", "..", "A.ISO", "INNER"}));
  EXPECT_EQ(namesOf(files.findFirst("D:\\SUB\\*.ISO", kDirectory)),
            std::vector<std::string>{"A.ISO"});
  EXPECT_EQ(namesOf(files.findFirst("D:\\*.*", kDirectory)), std::vector<std::string>{"SUB"});
  const DirectorySearch dots = files.findFirst("D:\\SUB\\*.*", kDirectory);
  EXPECT_EQ(dots.entries()[0].attributes, kDirectory);
  EXPECT_EQ(dots.entries()[1].attributes, kDirectory);
}

TEST_F(DosFilesTest, DotEntriesOfAHiddenFolderAreNotHidden) {
  folder.makeFolder(".config/inner");
  ASSERT_EQ(files.changeDirectory("D:\\" + alias(".config") + "\\INNER"), DosError::none);
  const DirectorySearch search = files.findFirst("*.*", kDirectory);
  // INNER is empty, so only the two dot entries remain. The mask lacks the hidden bit: if ".."
  // took that bit from .config, it would drop out of the list.
  ASSERT_EQ(search.entries().size(), 2u);
  EXPECT_EQ(search.entries()[1].name, "..");
  EXPECT_EQ(search.entries()[1].attributes, kDirectory);
}

TEST_F(DosFilesTest, FindFirstAndFindNextWalkTheMatches) {
  folder.write("b.iso", "");
  folder.write("a.iso", "");
  folder.write("c.dps", "");
  DirectorySearch search = files.findFirst("*.ISO", kArchive);
  std::vector<std::string> walked;
  // findFirst already stands on the first match, so the entry is used before findNext moves on.
  for (; search.status() == DosError::none; search.findNext())
    walked.push_back(search.entry().name);
  EXPECT_EQ(walked, (std::vector<std::string>{"A.ISO", "B.ISO"}));
  EXPECT_EQ(search.status(), DosError::noMoreFiles);
  // Asking again past the end is allowed and gives the same code.
  EXPECT_EQ(search.findNext(), DosError::noMoreFiles);
}

TEST_F(DosFilesTest, SearchResultCodes) {
  folder.makeFolder("EMPTY");
  folder.write("mofrel.cfg", "C:\\DATA\\*.ISO");
  // Mapping succeeds although the folder does not exist; the drive is then known but not ready,
  // unlike Q, which has no mapping.
  ASSERT_TRUE(files.mapDrive('F', folder.path() / "absent"));
  struct Case {
    const char* pattern;
    std::uint8_t mask;
    DosError status;
  };
  // An empty result has two codes: a pattern with wildcards gives noMoreFiles, and a plain name
  // gives fileNotFound. A file used as a folder counts as a missing path.
  const Case cases[] = {
      {"D:\\*.*", kDirectory, DosError::none},
      {"mofrel.cfg", kArchive, DosError::none},
      {"D:\\EMPTY\\*.ISO", kArchive, DosError::noMoreFiles},
      {"D:\\EMPTY\\MOFREL.CFG", kArchive, DosError::fileNotFound},
      {"D:\\NOPE\\*.*", kDirectory, DosError::pathNotFound},
      {"D:\\MOFREL.CFG\\*.*", kDirectory, DosError::pathNotFound},
      {"Q:\\*.*", kDirectory, DosError::invalidDrive},
      {"F:\\*.*", kDirectory, DosError::driveNotReady},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files.findFirst(c.pattern, c.mask).status(), c.status) << c.pattern;
  }
}

TEST_F(DosFilesTest, DrivesMappedMissingAndUnmapped) {
  const TempFolder empty;
  // The letter is accepted in lower case and listed as E; a digit is refused below.
  ASSERT_TRUE(files.mapDrive('e', empty.path()));
  ASSERT_TRUE(files.mapDrive('F', folder.path() / "absent"));
  EXPECT_FALSE(files.mapDrive('1', folder.path()));
  EXPECT_EQ(files.drives(), (std::vector<char>{'C', 'D', 'E', 'F'}));

  // The drive list test of the start-up: a drive counts when the search finds something
  // or nothing on an existing drive.
  std::vector<char> listed;
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    const DosError status =
        files.findFirst(std::string{letter, ':', '\\', '*', '.', '*'}, kDirectory).status();
    if (status == DosError::none || status == DosError::noMoreFiles) listed.push_back(letter);
  }
  // F is mapped and appears in drives(), but its search gives driveNotReady, so it is not counted
  // here.
  EXPECT_EQ(listed, (std::vector<char>{'C', 'D', 'E'}));

  EXPECT_EQ(files.driveStatus('F'), DosError::driveNotReady);
  EXPECT_EQ(files.changeDirectory("F:\\"), DosError::driveNotReady);
  EXPECT_EQ(files.changeDirectory("F:"), DosError::driveNotReady);
  EXPECT_EQ(files.driveStatus('Q'), DosError::invalidDrive);
  // The folder appears after the mapping was made. The status must follow the host at each call,
  // with no need to map the drive again.
  folder.makeFolder("absent");
  EXPECT_EQ(files.driveStatus('F'), DosError::none);
  EXPECT_EQ(files.changeDirectory("F:"), DosError::none);
}

TEST_F(DosFilesTest, ChangeDirectorySteps) {
  folder.makeFolder("SUB/DEEP");
  folder.makeFolder("long folder name");
  folder.write("SUB/FILE.ISO", "");
  ASSERT_TRUE(files.mapDrive('F', folder.path() / "absent"));
  struct Step {
    const char* path;
    DosError error;
    std::string current;
  };
  // Each step starts where the previous one ended, and a refused change must leave the current
  // directory as it was.
  const Step steps[] = {
      {"SUB", DosError::none, "D:\\SUB"},
      {"..", DosError::none, "D:\\"},
      {"\\sub\\deep", DosError::none, "D:\\SUB\\DEEP"},
      {"NOPE", DosError::pathNotFound, "D:\\SUB\\DEEP"},
      {"D:\\SUB\\FILE.ISO", DosError::pathNotFound, "D:\\SUB\\DEEP"},
      {"No Directory", DosError::pathNotFound, "D:\\SUB\\DEEP"},
      {"", DosError::pathNotFound, "D:\\SUB\\DEEP"},
      {"Q:", DosError::invalidDrive, "D:\\SUB\\DEEP"},
      {"F:\\", DosError::driveNotReady, "D:\\SUB\\DEEP"},
      {"C:\\", DosError::none, "C:\\"},
      {"D:", DosError::none, "D:\\SUB\\DEEP"},  // each drive keeps its own directory
      {"D:\\SUB\\", DosError::none, "D:\\SUB"},
      {"\\", DosError::none, "D:\\"},
      {"long folder name", DosError::none, "D:\\" + alias("long folder name")},
      {"d:\\", DosError::none, "D:\\"},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(files.changeDirectory(step.path), step.error) << step.path;
    EXPECT_EQ(files.currentDirectory(), step.current) << step.path;
  }
  ASSERT_EQ(files.changeDirectory("D:\\SUB\\DEEP"), DosError::none);
  ASSERT_EQ(files.changeDirectory("C:"), DosError::none);
  // Drives are numbered from A = 1, so 4 is D and 6 is F. D's own directory is reported although C
  // is current.
  EXPECT_EQ(files.currentDirectory(4), "D:\\SUB\\DEEP");
  // A drive letter without a backslash continues from that drive's own directory, and the result
  // is in upper case.
  EXPECT_EQ(files.expand("D:x.iso"), "D:\\SUB\\DEEP\\X.ISO");
  // F has no folder behind it yet, but its directory can still be asked for and is the root.
  EXPECT_EQ(files.currentDirectory(6), "F:\\");
}

TEST_F(DosFilesTest, RenameFilesAndDirectories) {
  folder.write("a.iso", "a");
  folder.write("b.iso", "b");
  folder.write("DIR/inner.iso", "inner");
  folder.makeFolder("CUR/DEEP");
  // E is a folder inside D on the same host disk, yet a move between them is refused: the drive
  // letters decide, not the host device.
  ASSERT_TRUE(files.mapDrive('E', folder.path() / "DIR"));
  struct Case {
    const char* from;
    const char* to;
    DosError error;
  };
  // The rows build on each other: A.ISO becomes C.ISO in the first, keeps that name through the
  // refused moves, and ends up in NEWDIR. DIR is renamed only after the row that needs drive E.
  const Case cases[] = {
      {"D:\\A.ISO", "D:\\C.ISO", DosError::none},
      {"D:\\C.ISO", "D:\\B.ISO", DosError::accessDenied},  // never over another file
      {"D:\\C.ISO", "E:\\C.ISO", DosError::notSameDevice},
      {"D:\\NONE.ISO", "D:\\X.ISO", DosError::fileNotFound},
      {"D:\\C.ISO", "D:\\NOPE\\C.ISO", DosError::pathNotFound},
      {"D:\\C.ISO", "D:\\BAD NAME.ISO", DosError::pathNotFound},
      {"D:\\C.ISO", "D:\\c.iso", DosError::none},  // the same entry
      {"D:\\DIR", "D:\\NEWDIR", DosError::none},
      {"D:\\NEWDIR", "D:\\NEWDIR\\INSIDE", DosError::accessDenied},
      {"D:\\C.ISO", "D:\\NEWDIR\\C.ISO", DosError::none},  // files may move on their drive
  };
  for (const Case& c : cases)
    EXPECT_EQ(files.rename(c.from, c.to), c.error) << c.from << " " << c.to;
  EXPECT_EQ(folder.read("b.iso"), "b");
  EXPECT_EQ(folder.read("NEWDIR/inner.iso"), "inner");
  EXPECT_EQ(folder.read("NEWDIR/C.ISO"), "a");
  EXPECT_FALSE(folder.has("a.iso"));

  ASSERT_EQ(files.changeDirectory("D:\\CUR\\DEEP"), DosError::none);
  // Neither the current directory nor a folder above it may be renamed, since the stored current
  // path would then lead nowhere.
  EXPECT_EQ(files.rename("D:\\CUR", "D:\\OTHER"), DosError::currentDirectory);
  EXPECT_EQ(files.rename("D:\\CUR\\DEEP", "D:\\CUR\\DEEPER"), DosError::currentDirectory);
  EXPECT_EQ(files.currentDirectory(), "D:\\CUR\\DEEP");
}

TEST_F(DosFilesTest, MakeAndRemoveDirectories) {
  folder.write("FULL/x.iso", "");
  folder.makeFolder("CUR");
  struct Step {
    const char* operation;
    const char* path;
    DosError error;
  };
  // The second row fails because NEW exists from the first and case does not matter; the last row
  // removes it again. Removing a folder that still holds files is denied, and naming a file gives
  // pathNotFound.
  const Step steps[] = {
      {"make", "NEW", DosError::none},
      {"make", "new", DosError::accessDenied},
      {"make", "D:\\NOPE\\NEW", DosError::pathNotFound},
      {"make", "two words", DosError::pathNotFound},
      {"remove", "FULL", DosError::accessDenied},
      {"remove", "FULL\\X.ISO", DosError::pathNotFound},
      {"remove", "NOPE", DosError::pathNotFound},
      {"remove", "\\", DosError::accessDenied},
      {"remove", "NEW", DosError::none},
  };
  for (const Step& step : steps) {
    // Made a string so that == compares the text; on two char pointers it would compare addresses.
    const std::string operation = step.operation;
    const DosError error =
        operation == "make" ? files.makeDirectory(step.path) : files.removeDirectory(step.path);
    EXPECT_EQ(error, step.error) << step.operation << " " << step.path;
  }
  EXPECT_FALSE(folder.has("NEW"));
  ASSERT_EQ(files.changeDirectory("D:\\CUR"), DosError::none);
  EXPECT_EQ(files.removeDirectory("D:\\CUR"), DosError::currentDirectory);
  EXPECT_TRUE(folder.has("CUR"));
}

TEST_F(DosFilesTest, EraseFiles) {
  folder.write("a.iso", "");
  folder.write("ro.iso", "");
  ::chmod((folder.path() / "ro.iso").c_str(), 0444);
  folder.makeFolder("SUB");
  EXPECT_EQ(files.erase("A.ISO"), DosError::none);
  EXPECT_FALSE(folder.has("a.iso"));
  // The same name again: a name remembered from the first call must not hide that the file is
  // gone.
  EXPECT_EQ(files.erase("A.ISO"), DosError::fileNotFound);
  EXPECT_EQ(files.erase("NOPE\\A.ISO"), DosError::pathNotFound);
  EXPECT_EQ(files.erase("SUB"), DosError::accessDenied);
  // On the host, deleting depends on the folder's permissions, not the file's, so this refusal has
  // to come from a check of the file itself.
  EXPECT_EQ(files.erase("RO.ISO"), DosError::accessDenied);
  EXPECT_TRUE(folder.has("ro.iso"));
}

TEST_F(DosFilesTest, FileDatesCanBeReadAndSet) {
  folder.write("a.iso", "");
  folder.makeFolder("SUB");
  // DOS stamps store seconds in steps of two, so the even 32 comes back unchanged.
  const DosDateTime stamp = DosDateTime::pack(1997, 3, 5, 14, 7, 32);
  for (const char* path : {"A.ISO", "SUB"}) {
    ASSERT_EQ(files.setFileTime(path, stamp), DosError::none) << path;
    EXPECT_EQ(files.fileTime(path).value, stamp) << path;
    // Direct query, lookup and, below, the search entry must all give the same stamp.
    EXPECT_EQ(files.lookUp(path).value.stamp, stamp) << path;
  }
  EXPECT_EQ(files.findFirst("A.ISO", kArchive).entry().stamp, stamp);
  EXPECT_EQ(files.setFileTime("NONE.ISO", stamp), DosError::fileNotFound);
  EXPECT_EQ(files.fileTime("NONE.ISO").error, DosError::fileNotFound);
}

TEST_F(DosFilesTest, HostFilesOlderThanDosShowTheEarliestStamp) {
  folder.write("old.iso", "");
  std::filesystem::last_write_time(
      folder.path() / "old.iso",
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 60));
  EXPECT_EQ(files.fileTime("OLD.ISO").value, DosDateTime::pack(1980, 1, 1));
}

TEST_F(DosFilesTest, SpecialHostFilesStayInvisible) {
  ASSERT_EQ(::mkfifo((folder.path() / "pipe.iso").c_str(), 0644), 0);
  EXPECT_EQ(files.findFirst("*.*", kAnyFile).status(), DosError::noMoreFiles);
  // Must be refused before the host open, because opening a pipe for reading would wait for a
  // writer and hang the test.
  EXPECT_EQ(files.openRead("PIPE.ISO").error, DosError::fileNotFound);
  // The pipe is not listed, but its name is still taken on the host, so no new file can be made
  // there.
  EXPECT_EQ(files.create("pipe.iso").error, DosError::accessDenied);
}

TEST(DosFileSystemHeap, FreeHeapIsAPlausibleByteCount) {
  const DosFileSystem files;
  const std::uint32_t free = files.freeHeap();
  EXPECT_GT(free, 0u);
  // The largest signed 32-bit value. Hosts can have more memory free than that, so the count has
  // to be capped.
  EXPECT_LE(free, 0x7FFFFFFFu);
}

}  // namespace
}  // namespace platform
