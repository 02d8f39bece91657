/*
 * Checks which directory entries become rows, what each row holds, and how the box reacts to a
 * drive that cannot be read. takesEntry() is tested alone on names and attributes; the other tests
 * write real files to a temporary folder, make a list over it and look at its linked rows. The
 * mask is read from the fixture, so it is set before the list is made. A listing without matches
 * still has one placeholder row.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/ui/list_box_fixture.h"
#include "ui/directory_listing.h"
#include "ui/list_box.h"

namespace ui {
namespace {

using platform::DirEntry;
using platform::DosDateTime;
using platform::DosError;

// One entry and whether a list of the given kind should show it. In the DOS attribute byte 0x01 is
// read-only, 0x02 hidden, 0x10 directory and 0x20 archive.
struct EntryCase {
  ListKind kind;
  const char* name;
  std::uint8_t attributes;
  bool taken;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
  *out << (c.kind == ListKind::kFiles ? "file list " : "directory list ") << c.name << " attr "
       << std::hex << int{c.attributes};
}

class EntryFilter : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryFilter, TakesOnlyPlainDirectoriesAndDataFiles) {
  const EntryCase& c = GetParam();
  // Only the name and the attributes vary; the other two fields stay zero in every case.
  EXPECT_EQ(takesEntry(c.kind, DirEntry{c.name, c.attributes, 0, {}}), c.taken);
}

// A directory list wants the attribute byte to be exactly 0x10, so 0x11, 0x12 and 0x30 are
// refused, as is the "." entry. A file list goes by an upper-case extension and refuses the exact
// value 0x10, which is why OLD.ISO is dropped with 0x10 but taken with 0x12.
INSTANTIATE_TEST_SUITE_P(Entries, EntryFilter,
                         ::testing::Values(EntryCase{ListKind::kDirectories, "SUB", 0x10, true},
                                           EntryCase{ListKind::kDirectories, "..", 0x10, true},
                                           EntryCase{ListKind::kDirectories, ".", 0x10, false},
                                           EntryCase{ListKind::kDirectories, "RO", 0x11, false},
                                           EntryCase{ListKind::kDirectories, ".GIT", 0x12, false},
                                           EntryCase{ListKind::kDirectories, "ARCH", 0x30, false},
                                           EntryCase{ListKind::kDirectories, "A.ISO", 0x20, false},
                                           EntryCase{ListKind::kFiles, "A.ISO", 0x20, true},
                                           EntryCase{ListKind::kFiles, "A.P_T", 0x21, true},
                                           EntryCase{ListKind::kFiles, "A.DPS", 0x00, true},
                                           EntryCase{ListKind::kFiles, "A.TXT", 0x20, true},
                                           EntryCase{ListKind::kFiles, "A.HYS", 0x20, true},
                                           EntryCase{ListKind::kFiles, "A.BAK", 0x20, false},
                                           EntryCase{ListKind::kFiles, "a.iso", 0x20, false},
                                           EntryCase{ListKind::kFiles, "OLD.ISO", 0x10, false},
                                           EntryCase{ListKind::kFiles, "OLD.ISO", 0x12, true}));

// Even an empty listing has a first record, so firstItem() can be followed without a null check
// here. Its dateText is "***" where a file row has a date.
TEST_F(ListBoxTest, EmptyFolderShowsThePlaceholderRows) {
  const auto fileList = makeList(false);
  const auto directoryList = makeList(true);
  for (const auto* list : {fileList.get(), directoryList.get()}) {
    ASSERT_EQ(rowNames(*list).size(), 1u);
    const ListItem& only = *list->firstItem();
    EXPECT_EQ(only.dateText, "***");
    EXPECT_EQ(only.row, 0);
    EXPECT_EQ(only.x, kBoxX + 3);
    EXPECT_EQ(only.y, kBoxY + 17);
  }
  EXPECT_EQ(fileList->firstItem()->name, "No files");
  EXPECT_EQ(directoryList->firstItem()->name, "No Directory");
}

TEST_F(ListBoxTest, SubfolderListsItsParentButNotItselfNorHiddenFolders) {
  folder.makeFolder("DATA/OLD");
  folder.makeFolder("DATA/.cache");
  folder.makeFolder("DATA/NEW");
  folder.write("DATA/RUN1.ISO", "");
  // The path is relative to D:\, which SetUp() made current. Inside a subfolder ".." is listed
  // too, and it comes before the sorted names.
  ASSERT_EQ(files().changeDirectory("DATA"), DosError::none);
  const auto list = makeList(true);
  EXPECT_EQ(rowNames(*list), (std::vector<std::string>{"..", "NEW", "OLD"}));
}

// A file has to pass two filters, the mask and the fixed set of data extensions. F.BAK therefore
// stays out even under the mask .BAK, and G.DAT is missing under .* as well. The folder H.ISO is
// left out in spite of its extension.
TEST_F(ListBoxTest, FileListHoldsDataFilesThatMatchTheMask) {
  for (const char* name : {"A.ISO", "B.DPS", "C.P_T", "D.HYS", "E.TXT", "F.BAK", "G.DAT"}) {
    folder.write(name, "");
  }
  folder.makeFolder("H.ISO");
  const struct {
    const char* mask;
    std::vector<std::string> names;
  } cases[] = {
      {".*", {"A.ISO", "B.DPS", "C.P_T", "D.HYS", "E.TXT"}},
      {".ISO", {"A.ISO"}},
      {".TXT", {"E.TXT"}},
      {".BAK", {}},
  };
  for (const auto& c : cases) {
    mask = c.mask;
    const auto list = makeList(false);
    // An empty list of names in a case stands for the placeholder row.
    const std::vector<std::string> expected =
        c.names.empty() ? std::vector<std::string>{"No files"} : c.names;
    EXPECT_EQ(rowNames(*list), expected) << c.mask;
  }
}

TEST_F(ListBoxTest, LowerCaseHostNamesAreListedUpperCaseAndOpen) {
  folder.write("s1.iso", "isotherm");
  const auto list = makeList(false);
  ASSERT_EQ(rowNames(*list), std::vector<std::string>{"S1.ISO"});
  list->draw();
  EXPECT_EQ(currentPath, "D:\\S1.ISO");
  EXPECT_EQ(list->path, "D:\\S1.ISO");
  // The upper-case path from the list must open the lower-case host file, or a row could be shown
  // but not loaded.
  EXPECT_TRUE(files().openRead(currentPath).ok());
}

TEST_F(ListBoxTest, RowsCarryTheFileDate) {
  folder.write("A.ISO", "");
  ASSERT_EQ(files().setFileTime("A.ISO", DosDateTime::pack(1997, 3, 5, 14, 30)), DosError::none);
  folder.write("B.ISO", "");
  ASSERT_EQ(files().setFileTime("B.ISO", DosDateTime::pack(2024, 11, 28)), DosError::none);
  const auto list = makeList(false);
  const ListItem& a = *list->firstItem();
  // The text is day, month and two-digit year, while the year field keeps all four digits.
  EXPECT_EQ(a.dateText, "05-03-97");
  EXPECT_EQ(a.day, 5);
  EXPECT_EQ(a.month, 3);
  EXPECT_EQ(a.year, 1997);
  EXPECT_EQ(a.next->dateText, "28-11-24");
}

TEST_F(ListBoxTest, MakingTheBoxDrawsItsFrameAndHidingPutsTheScreenBack) {
  screen().setFillStyle(platform::FillPattern::kSolid, platform::kCyan);
  screen().bar(0, 0, 639, 479);
  // The copy is taken before makeList(), because making the box already paints its frame.
  const platform::Page before = screen().page(0);
  folder.write("A.ISO", "");
  const auto list = makeList(false);
  // The same pixel is grey once the box is made and turns white only when draw() adds the list
  // panel.
  EXPECT_EQ(screen().getPixel(kBoxX + 50, kBoxY + 60), platform::kLightGrey);
  EXPECT_EQ(screen().getPixel(kBoxX, kBoxY), platform::kWhite);
  EXPECT_EQ(screen().getPixel(kBoxX + 106, kBoxY + 120), platform::kDarkGrey);
  EXPECT_GT(countColour(platform::kWhite, kBoxX + 4, kBoxY + 1, kBoxX + 100, kBoxY + 12), 0)
      << "the caption";
  list->draw();
  EXPECT_EQ(screen().getPixel(kBoxX + 50, kBoxY + 60), platform::kWhite) << "the list panel";
  list->hide();
  // Comparing the whole page also catches leftovers outside the box.
  EXPECT_TRUE(screen().page(0) == before);
}

// Adds a drive E: whose host folder is deleted while D: stays usable with one file in it. An error
// on E: can then be told from an empty or broken D:.
class DriveNotReady : public ListBoxTest {
 protected:
  // Drive E: is mapped to a folder that is gone.
  void SetUp() override {
    ListBoxTest::SetUp();
    ASSERT_TRUE(files().mapDrive('E', gone.path()));
    folder.write("A.ISO", "");
    std::filesystem::remove_all(gone.path());
  }
  // Looks for the pitch alone; how long or how often the tone sounded does not matter.
  bool sounded500() const {
    for (const auto& [hz, ms] : backend->tones()) {
      if (hz == 500) return true;
    }
    return false;
  }
  platform::TempFolder gone;
};

// A drive that is not ready cannot be made current, so E: is pointed at a live folder, entered,
// and then pointed at the deleted one.
TEST_F(DriveNotReady, ReadingTheCurrentDriveSoundsTheTone) {
  ASSERT_EQ(files().changeDirectory("E:\\"), DosError::driveNotReady)
      << "the drive cannot even be entered";
  // A drive that goes away while it is current.
  ASSERT_TRUE(files().mapDrive('E', folder.path()));
  ASSERT_EQ(files().changeDirectory("E:\\"), DosError::none);
  // Mapping succeeds although the folder is gone; the failure appears only when the list reads the
  // drive.
  ASSERT_TRUE(files().mapDrive('E', gone.path()));
  ASSERT_EQ(files().currentDrive(), 'E');
  const auto list = makeList(false);
  EXPECT_TRUE(sounded500());
  EXPECT_EQ(list->firstItem()->name, "No files");
  EXPECT_FALSE(platform::machine().speaker.sounding());
}

// E: is still not ready here, but it is not the current drive, so making either kind of list must
// not sound an error for it.
TEST_F(DriveNotReady, ReadyDriveStaysSilent) {
  const auto fileList = makeList(false);
  const auto directoryList = makeList(true);
  EXPECT_TRUE(backend->tones().empty());
}

TEST_F(DriveNotReady, EnteringTheDriveFromTheDirectoryListSoundsTheToneAndStays) {
  folder.makeFolder("SUB");
  const auto list = makeList(true);
  list->draw();
  list->cursor->name = "e:\\";
  rereadList(*list);
  EXPECT_TRUE(sounded500());
  EXPECT_EQ(files().currentDirectory(), "D:\\");
  EXPECT_EQ(rowNames(*list), std::vector<std::string>{"SUB"});
}

}  // namespace
}  // namespace ui
