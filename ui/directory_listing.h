#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_dir_entry.h"
#include "platform/dos_error.h"
#include "platform/dos_files.h"

namespace ui {

// What a list box reads from the current directory: its subdirectories, or the data files
// that match the extension mask.
enum class ListKind { kFiles, kDirectories };

// "*.*" for directories; "*" + mask for files, so "*.ISO" for ".ISO" and "*.*" for ".*".
std::string listPattern(ListKind kind, std::string_view mask);
// The search's attribute mask: the directory bit, or the archive bit for files.
std::uint8_t listAttributes(ListKind kind);

// Whether a search entry becomes a row. Directories must carry the directory bit alone and
// "." is left out (".." stays, it leads up); files must not be plain directories and must
// hold one of the data extensions in capitals (the five kinds of record, .CSV and .XLS, which
// ".XLSX" holds too), whatever the mask let through.
bool takesEntry(ListKind kind, const platform::DirEntry& entry);

// The entries taken, in the order of the search, and how the search started.
struct DirectoryListing {
  platform::DosError status = platform::DosError::none;
  std::vector<platform::DirEntry> entries;
};

DirectoryListing readListing(const platform::DosFileSystem& files, ListKind kind,
                             std::string_view mask);

// After a list's drive was asked: a 500 Hz tone when it was not ready, then, tone or not,
// a 20 ms pause and the speaker off.
void signalDriveStatus(platform::DosError status);

}  // namespace ui
