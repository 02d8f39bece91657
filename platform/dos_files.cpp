/*
 * Maps DOS drives onto host folders and translates paths both ways. Each drive letter has a slot
 * holding its host root and its own current directory, and relative paths are completed from
 * these. resolve() is the centre: it walks a path name by name through cached folder listings and
 * yields the host path, the DOS names and the entry if there is one, which changeDirectory(),
 * findFirst() and lookUp() then work from. dosPath() goes the other way, from a host path to the
 * drive whose root lies nearest above it. A drive must be mapped before paths on it resolve.
 */
#include "platform/dos_files.h"

#include <algorithm>
#include <cctype>

#include "platform/cp437.h"
#include "platform/dos_folder.h"
#include "platform/dos_names.h"
#include "platform/dos_path.h"

namespace platform {

namespace {

// Accepts both cases and returns upper case, the form that slot() needs.
std::optional<char> driveLetter(char letter) {
  const char upper = asciiUpper(std::string(1, letter))[0];
  if (upper < 'A' || upper > 'Z') return std::nullopt;
  return upper;
}

}  // namespace

DosFileSystem::DosFileSystem() : heapBudget_(memoryBudget()) {
  // Set before dosPath() is called below, which searches the mapped drives. The whole host tree is
  // C:, and the process's working folder becomes its current directory when it has a DOS path.
  roots_[slot('C')] = "/";
  std::error_code error;
  const std::filesystem::path working = std::filesystem::current_path(error);
  // Without a usable working folder C: simply starts at its root.
  if (error) return;
  const std::optional<std::string> start = dosPath(working);
  if (start && start->front() == 'C') {
    currentNames_[slot('C')] = locatePath(*start, 'C', [](char) { return std::string(); }).names;
  }
}

// The letter must be A to Z in upper case: C gives 2, but c would give 34, so outside letters go
// through driveLetter() first.
std::size_t DosFileSystem::slot(char letter) {
  return static_cast<std::size_t>(letter - 'A');
}

bool DosFileSystem::mapDrive(char letter, const std::filesystem::path& hostFolder) {
  const std::optional<char> drive = driveLetter(letter);
  if (!drive) return false;
  std::error_code error;
  // The folder need not exist at this point; driveStatus() looks for it whenever the drive is
  // used.
  std::filesystem::path folder = std::filesystem::absolute(hostFolder, error).lexically_normal();
  if (error) return false;
  // A path written with a closing slash has an empty last part after normalising. /a/b/ becomes
  // /a/b, while / itself is kept.
  if (!folder.has_filename() && folder != folder.root_path()) folder = folder.parent_path();
  roots_[slot(*drive)] = std::move(folder);
  // The old names belonged to the folder mapped before and may not exist under the new one.
  currentNames_[slot(*drive)].clear();
  return true;
}

std::vector<char> DosFileSystem::drives() const {
  std::vector<char> letters;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (roots_[slot(letter)]) letters.push_back(letter);
  }
  return letters;
}

DosError DosFileSystem::driveStatus(char letter) const {
  const std::optional<char> drive = driveLetter(letter);
  if (!drive || !roots_[slot(*drive)]) return DosError::invalidDrive;
  std::error_code error;
  // A mapped folder that is missing or cannot be examined, such as an unmounted disk, counts as a
  // drive that is not ready.
  return std::filesystem::is_directory(*roots_[slot(*drive)], error) ? DosError::none
                                                                     : DosError::driveNotReady;
}

std::string DosFileSystem::currentDirectory(int drive) const {
  // 1 is A:, 3 is C:; 0 and numbers outside 1 to 26 mean the current drive.
  const char letter =
      drive >= 1 && drive <= 26 ? static_cast<char>('A' + drive - 1) : currentDrive_;
  return formatPath({letter, currentNames_[slot(letter)], false});
}

DosError DosFileSystem::changeDirectory(std::string_view path) {
  if (path.empty()) return DosError::pathNotFound;
  // A bare drive such as D: only selects the drive and keeps its current directory. A longer path
  // sets both the directory and the drive, further down.
  if (path.size() == 2 && path[1] == ':') {
    const std::optional<char> drive = driveLetter(path[0]);
    if (!drive) return DosError::invalidDrive;
    const DosError status = driveStatus(*drive);
    if (status == DosError::none) currentDrive_ = *drive;
    return status;
  }
  const Resolved target = resolve(path);
  if (target.error != DosError::none) return target.error;
  if (!target.entry || !target.entry->isDirectory()) return DosError::pathNotFound;
  currentNames_[slot(target.drive)] = target.names;
  currentDrive_ = target.drive;
  return DosError::none;
}

std::string DosFileSystem::expand(std::string_view path) const {
  return expandPath(path, currentDrive_,
                    [this](char drive) { return currentDirectory(drive - 'A' + 1); });
}

namespace {

// The entry of an 8.3 name in a folder that cannot be listed, looked up under the forms a host
// name of it is likely to have (as written, in lower case, capitalised); none when no such
// entry exists.
std::optional<FolderEntry> unlistedEntry(const std::filesystem::path& folder,
                                         const std::string& dosName) {
  if (!isShortName(dosName)) return std::nullopt;
  const std::string upper = asciiUpper(dosName);
  std::string lower = upper;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string capitalised = lower;
  capitalised.front() = upper.front();
  // The first form that exists wins. For README.TXT the names tried are README.TXT, readme.txt,
  // README.TXT again and Readme.txt; a host name in another mixture of cases is not found.
  for (const std::string& form : {dosName, lower, upper, capitalised}) {
    const std::string hostName = cp437ToUtf8(form);
    std::error_code error;
    // symlink_status does not follow links, so a link that leads nowhere still counts as an entry.
    if (std::filesystem::exists(std::filesystem::symlink_status(folder / hostName, error))) {
      FolderEntry entry;
      entry.hostName = hostName;
      entry.dosName = upper;
      return entry;
    }
  }
  return std::nullopt;
}

}  // namespace

// Three outcomes matter to callers: an error; an entry with its host path; or neither, where a
// filled host path says where a new entry would go and an empty one says that the name cannot be
// used.
DosFileSystem::Resolved DosFileSystem::resolve(std::string_view path) const {
  const PathLocation location = locatePath(
      path, currentDrive_, [this](char drive) { return currentDirectory(drive - 'A' + 1); });
  Resolved target;
  target.drive = location.drive;
  // driveStatus() also proves that the drive is mapped, so its root can be dereferenced below.
  target.error = driveStatus(location.drive);
  if (target.error != DosError::none) return target;

  std::filesystem::path host = *roots_[slot(location.drive)];
  // The root has no name of its own; empty names are how rename() and removeDirectory() recognise
  // it.
  if (location.names.empty()) {
    target.host = host;
    target.entry = describeHostEntry(host, "", false);
    return target;
  }
  for (std::size_t i = 0; i < location.names.size(); ++i) {
    const FolderCache::Listing listing = folders_.listing(host, heldNames_);
    std::optional<FolderEntry> unlisted;
    if (!listing->ok()) {
      // A folder that may be passed through but not read (mode 711): its entries are found
      // by their names alone, as dosPath names them.
      unlisted = unlistedEntry(host, location.names[i]);
      if (!unlisted) {
        target.error = DosError::pathNotFound;
        return target;
      }
    }
    // Either the entry found by name alone or the one from the listing; null when neither exists.
    const FolderEntry* found = unlisted ? &*unlisted : listing->value.find(location.names[i]);
    std::optional<DirEntry> entry =
        unlisted ? describeHostEntry(host / unlisted->hostName, unlisted->dosName, false)
        : found  ? listing->value.describe(*found)
                 : std::nullopt;
    // Every part but the last must be an existing directory, or the path cannot lead on.
    if (i + 1 < location.names.size()) {
      if (!entry || !entry->isDirectory()) {
        target.error = DosError::pathNotFound;
        return target;
      }
      // The host path grows by the host's spelling and names by the DOS one, which can differ.
      host /= found->hostName;
      target.names.push_back(found->dosName);
    } else if (entry) {
      target.host = host / found->hostName;
      target.names.push_back(found->dosName);
      // A closing separator asks for a directory, so a regular file named that way is an error.
      if (location.trailingSeparator && !entry->isDirectory()) {
        target.error = DosError::pathNotFound;
      }
      target.entry = std::move(entry);
    } else if (const std::optional<std::string> name = truncateToShortName(location.names[i])) {
      // Nothing exists under this name yet, so host and names describe the entry to be made and
      // entry stays empty.
      target.host = host / cp437ToUtf8(*name);
      target.names.push_back(asciiUpper(*name));
    }
  }
  return target;
}

std::optional<std::filesystem::path> DosFileSystem::hostPath(std::string_view path) const {
  Resolved target = resolve(path);
  // A file that does not exist yet still gets a path, as long as its folder does and its name is
  // usable.
  if (target.error != DosError::none || target.host.empty()) return std::nullopt;
  return std::move(target.host);
}

std::optional<std::string> DosFileSystem::dosPath(const std::filesystem::path& hostPath) const {
  std::error_code error;
  const std::filesystem::path absolute =
      std::filesystem::absolute(hostPath, error).lexically_normal();
  if (error) return std::nullopt;

  std::optional<char> bestDrive;
  std::filesystem::path bestRest;
  std::size_t bestDepth = 0;
  for (const char drive : drives()) {
    const std::filesystem::path rest = absolute.lexically_relative(*roots_[slot(drive)]);
    // The path lies outside this drive's root.
    if (rest.empty() || *rest.begin() == "..") continue;
    const auto depth = static_cast<std::size_t>(std::distance(rest.begin(), rest.end()));
    // The fewest remaining parts mean the nearest root. With C: at / and D: at /home/u, the path
    // /home/u/x/y leaves four parts on C: and two on D:, so D: is chosen.
    if (!bestDrive || depth < bestDepth) bestDrive = drive, bestRest = rest, bestDepth = depth;
  }
  if (!bestDrive) return std::nullopt;

  PathLocation location;
  location.drive = *bestDrive;
  std::filesystem::path folder = *roots_[slot(*bestDrive)];
  for (const std::filesystem::path& part : bestRest) {
    const std::string hostName = part.string();
    // A lone dot stands for the drive's root itself, and an empty part comes from a closing slash;
    // neither adds a DOS name.
    if (hostName.empty() || hostName == ".") continue;
    const FolderCache::Listing listing = folders_.listing(folder, heldNames_);
    const FolderEntry* found = listing->ok() ? listing->value.findHost(hostName) : nullptr;
    if (found) {
      location.names.push_back(found->dosName);
    } else if (const std::optional<std::string> name = utf8ToCp437Exact(hostName);
               !listing->ok() && name && isShortName(*name)) {
      // A folder we may pass through but not read: its 8.3 names are all we can know.
      location.names.push_back(asciiUpper(*name));
    } else {
      // One part without a DOS name makes the whole path unreachable for the program.
      return std::nullopt;
    }
    folder /= part;
  }
  return formatPath(location);
}

DirectorySearch DosFileSystem::findFirst(std::string_view pattern, std::uint8_t attributes) const {
  const std::size_t cut = pattern.find_last_of("\\/:");
  const std::string_view folderPart =
      cut == std::string_view::npos ? "." : pattern.substr(0, cut + 1);
  const std::string_view namePattern =
      cut == std::string_view::npos ? pattern : pattern.substr(cut + 1);
  if (namePattern.empty()) return {DosError::pathNotFound, {}};

  const Resolved folder = resolve(folderPart);
  if (folder.error != DosError::none) return {folder.error, {}};
  if (!folder.entry || !folder.entry->isDirectory()) return {DosError::pathNotFound, {}};
  const FolderCache::Listing listing = folders_.listing(folder.host, heldNames_);
  if (!listing->ok()) return {listing->error, {}};

  // Only these three bits restrict a search; read-only and archive in the mask change nothing.
  const std::uint8_t wanted =
      attributes & (attribute::kHidden | attribute::kSystem | attribute::kDirectory);
  const auto admitted = [&](const DirEntry& entry) {
    const std::uint8_t special =
        entry.attributes & (attribute::kHidden | attribute::kSystem | attribute::kDirectory);
    // An entry is refused for a special bit that was not asked for. With mask 10h a plain file
    // (20h) and a directory (10h) pass, but a hidden directory (12h) leaves 02h and is dropped.
    return (special & ~wanted) == 0 && matchesPattern(namePattern, entry.name);
  };
  std::vector<DirEntry> found;
  // A drive's root has no dot entries, even where its host folder has a parent.
  if (!folder.names.empty()) {
    const std::pair<const char*, std::filesystem::path> dots[] = {
        {".", folder.host}, {"..", folder.host.parent_path()}};
    for (const auto& [name, path] : dots) {
      std::optional<DirEntry> entry = describeHostEntry(path, name, false);
      if (entry && admitted(*entry)) found.push_back(std::move(*entry));
    }
  }
  for (const FolderEntry& candidate : listing->value.entries()) {
    // Names are compared first, so that only matching entries have to be described.
    if (!matchesPattern(namePattern, candidate.dosName)) continue;
    std::optional<DirEntry> entry = listing->value.describe(candidate);
    if (entry && admitted(*entry)) found.push_back(std::move(*entry));
  }
  if (found.empty()) {
    // A pattern that matches nothing ends like a finished search, while a plain name is reported
    // as a missing file.
    return {hasWildcards(namePattern) ? DosError::noMoreFiles : DosError::fileNotFound, {}};
  }
  return {DosError::none, std::move(found)};
}

DosResult<DirEntry> DosFileSystem::lookUp(std::string_view path) const {
  Resolved target = resolve(path);
  if (target.error != DosError::none) return {target.error, {}};
  if (!target.entry) return {DosError::fileNotFound, {}};
  return {DosError::none, std::move(*target.entry)};
}

DosResult<DosDateTime> DosFileSystem::fileTime(std::string_view path) const {
  const DosResult<DirEntry> entry = lookUp(path);
  // On an error the stamp is that of a default DirEntry and carries no meaning.
  return {entry.error, entry.value.stamp};
}

}  // namespace platform
