/*
 * Reuses a folder's listing while its stat stamp is unchanged and was already settled when the
 * listing was read; otherwise reads the folder again, passing on the held names.
 */
#include "platform/folder_cache.h"

#include <algorithm>

namespace platform {

namespace {

// Longer than the granularity of file system times and the skew between them and the clock.
constexpr std::chrono::milliseconds kSettled{100};

bool sameStamp(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
         a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

std::chrono::system_clock::time_point changeTime(const struct stat& stamp) {
  // Setting the modification time back still moves ctime, so the later of the two counts.
  const auto latest = std::max(
      std::chrono::seconds(stamp.st_mtim.tv_sec) + std::chrono::nanoseconds(stamp.st_mtim.tv_nsec),
      std::chrono::seconds(stamp.st_ctim.tv_sec) + std::chrono::nanoseconds(stamp.st_ctim.tv_nsec));
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(latest));
}

}  // namespace

FolderCache::Listing FolderCache::listing(const std::filesystem::path& folder,
                                          HeldFolderNames& held) {
  struct stat stamp {};
  const bool stamped = ::stat(folder.c_str(), &stamp) == 0;
  const auto found = std::find_if(kept_.begin(), kept_.end(),
                                  [&](const Kept& kept) { return kept.folder == folder; });
  if (found != kept_.end()) {
    // A second change too soon after the first may leave the same stamp: with a change at 10.000
    // s, a listing read at 10.050 s is discarded, one read at 10.150 s reused.
    if (stamped && sameStamp(found->stamp, stamp) && changeTime(stamp) + kSettled < found->readAt) {
      return found->listing;
    }
    kept_.erase(found);
  }
  // Taken before the reading, like the stamp, so a change during it cannot pass as already seen.
  const auto readAt = std::chrono::system_clock::now();
  auto listing =
      std::make_shared<const DosResult<FolderListing>>(FolderListing::read(folder, held));
  if (stamped && listing->ok()) {
    // The front is the oldest reading; reuse does not move an entry back.
    if (kept_.size() == kKept) kept_.erase(kept_.begin());
    kept_.push_back({folder, stamp, readAt, listing});
  }
  return listing;
}

}  // namespace platform
