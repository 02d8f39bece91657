#pragma once

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/dos_error.h"
#include "platform/dos_folder.h"

namespace platform {

// The listings of the folders read last, kept while the folders stay as they were: a path
// resolved or a directory searched again (every cursor key in the file dialog does both) then
// costs a stat of each folder on the way instead of reading, sorting and naming it anew.
// A folder counts as unchanged while its identity and its modification and change times are;
// a listing read within a moment of the folder's last change is not trusted, since file
// system times are coarse and a second change in the same tick would leave them alike.
class FolderCache {
 public:
  using Listing = std::shared_ptr<const DosResult<FolderListing>>;

  Listing listing(const std::filesystem::path& folder, HeldFolderNames& held);
  // Forgets every listing: after the program itself changed a folder.
  void forget() { kept_.clear(); }

 private:
  struct Kept {
    std::filesystem::path folder;
    struct stat stamp {};
    std::chrono::system_clock::time_point readAt;
    Listing listing;
  };
  // Folders on the way to the one shown, and that one: a few suffice.
  static constexpr std::size_t kKept = 16;

  std::vector<Kept> kept_;
};

// Forgets the cache's listings at the end of an operation that changes a folder.
class FolderChange {
 public:
  explicit FolderChange(FolderCache& cache) : cache_(cache) {}
  FolderChange(const FolderChange&) = delete;
  FolderChange& operator=(const FolderChange&) = delete;
  ~FolderChange() { cache_.forget(); }

 private:
  FolderCache& cache_;
};

}  // namespace platform
