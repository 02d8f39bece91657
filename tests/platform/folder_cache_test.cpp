/*
 * Checks that folder listings are reused while a folder stays unchanged and read afresh once it
 * changes. The first tests ask the cache directly with a host path; the last goes through a DOS
 * drive mapped to the temporary folder and makes its changes with the file system's own calls.
 * Where reuse matters, the folder must first settle, since a very recent change keeps its listing
 * from being relied on.
 */
#include "platform/folder_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos_files.h"
#include "tests/platform/dos_temp_folder.h"

namespace platform {
namespace {

// Keeps the listing's order, so the comparisons below check the order of the names as well.
std::vector<std::string> hostNames(const FolderCache::Listing& listing) {
  std::vector<std::string> names;
  for (const FolderEntry& entry : listing->value.entries()) names.push_back(entry.hostName);
  return names;
}

// Long enough for a folder's last change to count as settled.
void letSettle() {
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
}

TEST(FolderCache, ASettledFolderIsReadOnceAndAChangeIsSeenAtOnce) {
  TempFolder folder;
  folder.write("A.ISO", "a");
  letSettle();
  FolderCache cache;
  HeldFolderNames held;
  const FolderCache::Listing first = cache.listing(folder.path(), held);
  EXPECT_EQ(cache.listing(folder.path(), held), first) << "an unchanged folder is not read again";

  // No settling from here on: each change must show in the very next listing.
  folder.write("B.ISO", "b");
  EXPECT_EQ(hostNames(cache.listing(folder.path(), held)),
            (std::vector<std::string>{"A.ISO", "B.ISO"}));
  std::filesystem::remove(folder.path() / "A.ISO");
  EXPECT_EQ(hostNames(cache.listing(folder.path(), held)), std::vector<std::string>{"B.ISO"})
      << "a change right after the folder's last one is seen too";
}

// A failed read must not be kept as the answer for that path, or a folder created later would stay
// unreadable.
TEST(FolderCache, AFolderThatCannotBeReadIsAskedAgain) {
  TempFolder folder;
  FolderCache cache;
  HeldFolderNames held;
  EXPECT_FALSE(cache.listing(folder.path() / "LATER", held)->ok());
  folder.makeFolder("LATER");
  EXPECT_TRUE(cache.listing(folder.path() / "LATER", held)->ok());
}

TEST(FolderCache, TheFileSystemsOwnChangesShowInTheNextSearch) {
  TempFolder folder;
  folder.write("A.ISO", "a");
  letSettle();
  DosFileSystem files;
  ASSERT_TRUE(files.mapDrive('D', folder.path()));
  // Every call starts a new search, so the result reflects the rename or creation just before it.
  const auto names = [&] {
    std::vector<std::string> found;
    const DirectorySearch search = files.findFirst("D:\\*.*", 0);
    for (const DirEntry& entry : search.entries()) found.push_back(entry.name);
    return found;
  };
  EXPECT_EQ(names(), std::vector<std::string>{"A.ISO"});
  ASSERT_EQ(files.rename("D:\\A.ISO", "D:\\C.ISO"), DosError::none);
  EXPECT_EQ(names(), std::vector<std::string>{"C.ISO"});
  ASSERT_TRUE(files.create("D:\\D.ISO").ok());
  EXPECT_EQ(names(), (std::vector<std::string>{"C.ISO", "D.ISO"}));
}

}  // namespace
}  // namespace platform
