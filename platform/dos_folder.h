#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_dir_entry.h"
#include "platform/dos_error.h"
#include "platform/dos_names.h"

namespace platform {

// The directory entry of the host file or folder at path, shown under the DOS name name;
// nullopt when it does not exist or is neither a regular file nor a folder (devices,
// sockets and pipes stay invisible to the program).
std::optional<DirEntry> describeHostEntry(const std::filesystem::path& path, std::string name,
                                          bool hidden);

// A host name and the DOS name it goes by in its folder.
struct FolderEntry {
  std::string dosName;
  std::string hostName;
};

// The DOS names each host folder read so far has given out, by folder.
using HeldFolderNames = std::map<std::filesystem::path, HeldNames>;

// The names of one host folder as a DOS directory, sorted by DOS name (8.3 names and
// aliases, see assignShortNames, keeping the names held for the folder). "." and ".." are not part
// of it. Only names are read, so resolving a path through large folders stays cheap; describe()
// looks at one entry.
class FolderListing {
 public:
  static DosResult<FolderListing> read(const std::filesystem::path& folder, HeldFolderNames& held);
  // The folder read afresh, as if for the first time.
  static DosResult<FolderListing> read(const std::filesystem::path& folder);

  const std::filesystem::path& folder() const { return folder_; }
  const std::vector<FolderEntry>& entries() const { return entries_; }

  // The entry a DOS program means by name: its DOS name (in any case); failing that, a
  // host name equal to it but for case (so long names typed in full still work); failing
  // that, the name DOS would cut it to; failing that, the entry the name was the alias of in
  // earlier versions of the program.
  const FolderEntry* find(std::string_view name) const;
  const FolderEntry* findHost(std::string_view hostName) const;

  // Directory entry of one of the entries; nullopt for host files the program cannot use.
  std::optional<DirEntry> describe(const FolderEntry& entry) const;

 private:
  std::filesystem::path folder_;
  std::vector<FolderEntry> entries_;
};

}  // namespace platform
