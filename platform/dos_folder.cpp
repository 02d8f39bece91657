/*
 * Reads a host folder and presents it as a DOS directory: each host name is paired with a short
 * name, and size, attributes and time are fetched only when an entry is described. read() builds
 * the list sorted by DOS name, an order that find() relies on for its binary search. The caller's
 * held names carry earlier short names from one reading to the next. Pointers from find() and
 * findHost() lead into the listing, so they last only as long as it does.
 */
#include "platform/dos_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

#include "platform/cp437.h"
#include "platform/dos_names.h"

namespace platform {

std::optional<DirEntry> describeHostEntry(const std::filesystem::path& path, std::string name,
                                          bool hidden) {
  struct stat info {};
  // stat follows symbolic links, so a link appears as what it points to, and a dangling one gives
  // nullopt, as do devices, pipes and sockets below.
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  DirEntry entry;
  entry.name = std::move(name);
  if (S_ISDIR(info.st_mode)) {
    // Host folders the user cannot write are still shown as plain directories: the
    // program lists only entries whose attribute is exactly 10h, and most of the host
    // tree belongs to root.
    entry.attributes = attribute::kDirectory;
  } else if (S_ISREG(info.st_mode)) {
    entry.attributes = attribute::kArchive;
    // The DOS size has 32 bits, so larger files are shown at the limit instead of wrapping:
    // 5368709120 bytes become 4294967295.
    entry.size = static_cast<std::uint32_t>(std::min<std::uintmax_t>(
        static_cast<std::uintmax_t>(info.st_size), std::numeric_limits<std::uint32_t>::max()));
    // No write bit at all counts even for root, who may write anything: the owner marked
    // the file read-only.
    if ((info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) {
      entry.attributes |= attribute::kReadOnly;
    }
  } else {
    return std::nullopt;
  }
  if (hidden) entry.attributes |= attribute::kHidden;
  entry.stamp = DosDateTime::fromUnixTime(info.st_mtime);
  return entry;
}

DosResult<FolderListing> FolderListing::read(const std::filesystem::path& folder,
                                             HeldFolderNames& held) {
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) {
    const bool missing =
        error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    return {missing ? DosError::pathNotFound : DosError::accessDenied, {}};
  }
  std::vector<std::string> hostNames;
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    hostNames.push_back(it->path().filename().string());
  }
  // The normalized path is the key, so different spellings of a folder share one set of held
  // names. The result is matched to hostNames by index, so neither may be reordered before they
  // are paired.
  const std::vector<std::string> dosNames =
      assignShortNames(hostNames, held[folder.lexically_normal()]);

  FolderListing listing;
  listing.folder_ = folder;
  listing.entries_.reserve(hostNames.size());
  for (std::size_t i = 0; i < hostNames.size(); ++i) {
    listing.entries_.push_back({dosNames[i], std::move(hostNames[i])});
  }
  std::sort(listing.entries_.begin(), listing.entries_.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.dosName < b.dosName; });
  return {DosError::none, std::move(listing)};
}

DosResult<FolderListing> FolderListing::read(const std::filesystem::path& folder) {
  // With no held names to start from, the short names depend on this reading alone.
  HeldFolderNames none;
  return read(folder, none);
}

const FolderEntry* FolderListing::find(std::string_view name) const {
  const auto byDosName = [this](const std::string& upper) -> const FolderEntry* {
    const auto it = std::lower_bound(
        entries_.begin(), entries_.end(), upper,
        [](const FolderEntry& entry, const std::string& key) { return entry.dosName < key; });
    return it != entries_.end() && it->dosName == upper ? &*it : nullptr;
  };
  const std::string upper = asciiUpper(name);
  // A valid 8.3 name is looked up only among the DOS names and, if it has a "~", the earlier
  // aliases. Longer names take the path below.
  if (isShortName(name)) {
    if (const FolderEntry* entry = byDosName(upper)) return entry;
    if (upper.find('~') == std::string::npos) return nullptr;
    // A name in the earlier alias form names the first host name (in name order) that had it.
    const FolderEntry* earlier = nullptr;
    for (const FolderEntry& entry : entries_) {
      // The entries are in DOS name order, so the smallest host name has to be tracked by hand.
      // Comparing it first avoids working out aliases that could not win.
      if ((earlier == nullptr || entry.hostName < earlier->hostName) &&
          earlierAlias(entry.hostName) == upper) {
        earlier = &entry;
      }
    }
    return earlier;
  }
  for (const FolderEntry& entry : entries_) {
    // The full host name is tried before the shortened form, so a long name reaches its own file
    // rather than another whose DOS name equals the cut version.
    if (asciiUpper(utf8ToCp437(entry.hostName)) == upper) return &entry;
  }
  const std::optional<std::string> truncated = truncateToShortName(name);
  return truncated ? byDosName(asciiUpper(*truncated)) : nullptr;
}

const FolderEntry* FolderListing::findHost(std::string_view hostName) const {
  for (const FolderEntry& entry : entries_) {
    // The comparison is exact because the host can hold "a.txt" and "A.TXT" side by side.
    if (entry.hostName == hostName) return &entry;
  }
  return nullptr;
}

std::optional<DirEntry> FolderListing::describe(const FolderEntry& entry) const {
  // Hidden is judged by the host name's leading dot, since the DOS name may be an alias without
  // one.
  return describeHostEntry(folder_ / entry.hostName, entry.dosName, entry.hostName.front() == '.');
}

}  // namespace platform
