#pragma once

#include <utility>
#include <vector>

#include "platform/dos_dir_entry.h"
#include "platform/dos_error.h"

namespace platform {

// The state of one FindFirst/FindNext search: the matching entries in search order and
// the result of the last step. status() is none while entry() holds a match, noMoreFiles
// once the matches are used up, and the error of FindFirst when it failed (pathNotFound,
// invalidDrive, driveNotReady, ...).
//
//   for (auto search = files.findFirst("*.ISO", attribute::kArchive);
//        search.status() == DosError::none; search.findNext()) { use(search.entry()); }
class DirectorySearch {
 public:
  DirectorySearch(DosError error, std::vector<DirEntry> entries)
      : entries_(std::move(entries)),
        status_(error == DosError::none && entries_.empty() ? DosError::noMoreFiles : error) {}

  DosError status() const { return status_; }
  const DirEntry& entry() const { return entries_[index_]; }
  DosError findNext() {
    if (status_ == DosError::none && ++index_ == entries_.size()) status_ = DosError::noMoreFiles;
    return status_;
  }

  // Every match of the search, for callers that just want them all.
  const std::vector<DirEntry>& entries() const { return entries_; }

 private:
  std::vector<DirEntry> entries_;
  std::size_t index_ = 0;
  DosError status_;
};

}  // namespace platform
