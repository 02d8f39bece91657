/*
 * Reads the current directory into rows for a list box. The list kind selects the search pattern
 * and attribute mask, and each entry found is then checked again by takesEntry, because the search
 * alone lets through more than the list shows. Signalling a drive problem is a separate step that
 * works from the returned status.
 */
#include "ui/directory_listing.h"

#include <array>

#include "ui/input.h"

namespace ui {

namespace {
// The records, and the imports: text (.TXT, .CSV) and workbooks (.XLS, also in ".XLSX").
constexpr std::array<std::string_view, 7> kDataExtensions = {".ISO", ".P_T", ".DPS", ".TXT",
                                                             ".HYS", ".CSV", ".XLS"};
constexpr std::uint16_t kNotReadyHz = 500;
constexpr std::int32_t kDriveCheckMs = 20;
}  // namespace

std::string listPattern(ListKind kind, std::string_view mask) {
  if (kind == ListKind::kDirectories) return "*.*";
  return "*" + std::string(mask);
}

std::uint8_t listAttributes(ListKind kind) {
  return kind == ListKind::kDirectories ? platform::attribute::kDirectory
                                        : platform::attribute::kArchive;
}

bool takesEntry(ListKind kind, const platform::DirEntry& entry) {
  if (kind == ListKind::kDirectories) {
    // Equality, not a bit test: a directory that is also hidden or read-only is left out.
    return entry.attributes == platform::attribute::kDirectory && entry.name != ".";
  }
  if (entry.attributes == platform::attribute::kDirectory) return false;
  for (std::string_view extension : kDataExtensions) {
    // Matches anywhere in the name and respects case, so "DATA.XLSX" passes through ".XLS" while
    // "data.xls" does not.
    if (entry.name.find(extension) != std::string::npos) return true;
  }
  return false;
}

DirectoryListing readListing(const platform::DosFileSystem& files, ListKind kind,
                             std::string_view mask) {
  platform::DirectorySearch search = files.findFirst(listPattern(kind, mask), listAttributes(kind));
  DirectoryListing listing;
  // Taken before the loop, which runs until the search's status changes; afterwards it would tell
  // only how the search ended.
  listing.status = search.status();
  for (; search.status() == platform::DosError::none; search.findNext()) {
    if (takesEntry(kind, search.entry())) listing.entries.push_back(search.entry());
  }
  return listing;
}

void signalDriveStatus(platform::DosError status) {
  if (status == platform::DosError::driveNotReady) soundOn(kNotReadyHz);
  // The tone sounds for the length of this pause, so the speaker must not be turned off before it.
  delayMs(kDriveCheckMs);
  soundOff();
}

}  // namespace ui
