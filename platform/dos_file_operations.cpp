// The DosFileSystem operations that open, make, change and remove entries.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/dos_files.h"
#include "platform/dos_host_error.h"

namespace platform {

namespace {

bool isReadOnly(const DirEntry& entry) {
  return (entry.attributes & attribute::kReadOnly) != 0;
}

// Whether the path of names lies at or below the path of prefix.
bool isWithin(const std::vector<std::string>& names, const std::vector<std::string>& prefix) {
  // The size test comes first because std::equal reads as many names as prefix has. {A, B} lies
  // within {A} and within the empty root path, but {A} does not lie within {A, B}.
  return names.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), names.begin());
}

}  // namespace

// A missing entry passes when resolve() gave a host path, since create() and replace() may make
// the file; callers that need an existing file test for it themselves. An empty host path means
// that the last name cannot be turned into a DOS name.
DosError DosFileSystem::openChecks(const Resolved& target, bool forWriting) const {
  if (target.error != DosError::none) return target.error;
  if (!target.entry) return target.host.empty() ? DosError::pathNotFound : DosError::none;
  if (target.entry->isDirectory()) return DosError::accessDenied;
  if (forWriting && isReadOnly(*target.entry)) return DosError::accessDenied;
  return DosError::none;
}

DosResult<BinaryFile> DosFileSystem::openHost(const Resolved& target, int flags) {
  // Non-blocking so that a pipe put where a file was expected cannot hang the open; it is
  // then refused, and on regular files the flag changes nothing.
  BinaryFile file(::open(target.host.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666));
  // The mode 0666 counts only with O_CREAT, and the process's umask is taken off it.
  if (!file.isOpen()) return {dosErrorOf(errno, DosError::accessDenied), {}};
  struct stat info {};
  // Asks about the descriptor, not the path, so the answer holds for the very file that was
  // opened. On refusal the local BinaryFile closes it.
  if (::fstat(file.descriptor(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return {DosError::accessDenied, {}};
  }
  return {DosError::none, std::move(file)};
}

DosResult<BinaryFile> DosFileSystem::openRead(std::string_view path) {
  const Resolved target = resolve(path);
  // Tested before openChecks(), which would let a missing entry through.
  if (target.error == DosError::none && !target.entry) return {DosError::fileNotFound, {}};
  if (const DosError error = openChecks(target, false); error != DosError::none) {
    return {error, {}};
  }
  return openHost(target, O_RDONLY);
}

DosResult<BinaryFile> DosFileSystem::openReadWrite(std::string_view path) {
  const Resolved target = resolve(path);
  if (target.error == DosError::none && !target.entry) return {DosError::fileNotFound, {}};
  if (const DosError error = openChecks(target, true); error != DosError::none) {
    return {error, {}};
  }
  return openHost(target, O_RDWR);
}

DosResult<BinaryFile> DosFileSystem::create(std::string_view path) {
  const FolderChange change(folders_);
  const Resolved target = resolve(path);
  if (const DosError error = openChecks(target, true); error != DosError::none) {
    return {error, {}};
  }
  // O_TRUNC empties an existing file at once, so the directory and read-only checks must come
  // before this. Unlike replace(), the old content is gone even if later writes fail.
  return openHost(target, O_RDWR | O_CREAT | O_TRUNC);
}

DosResult<FileReplacement> DosFileSystem::replace(std::string_view path) {
  const FolderChange change(folders_);
  const Resolved target = resolve(path);
  if (const DosError error = openChecks(target, true); error != DosError::none) {
    return {error, {}};
  }
  return FileReplacement::begin(target.host);
}

DosError DosFileSystem::setFileTime(std::string_view path, DosDateTime stamp) {
  const Resolved target = resolve(path);
  if (target.error != DosError::none) return target.error;
  if (!target.entry) return DosError::fileNotFound;
  // UTIME_OMIT leaves the access time alone; the modification time is set to a whole second.
  const struct timespec times[2] = {{0, UTIME_OMIT}, {stamp.toUnixTime(), 0}};
  if (::utimensat(AT_FDCWD, target.host.c_str(), times, 0) != 0) {
    return dosErrorOf(errno, DosError::accessDenied);
  }
  return DosError::none;
}

DosError DosFileSystem::erase(std::string_view path) {
  const FolderChange change(folders_);
  const Resolved target = resolve(path);
  if (target.error != DosError::none) return target.error;
  if (!target.entry) return DosError::fileNotFound;
  // unlink asks for write permission on the folder, not on the file, so the host itself would let
  // a read-only file go.
  if (target.entry->isDirectory() || isReadOnly(*target.entry)) return DosError::accessDenied;
  if (::unlink(target.host.c_str()) != 0) return dosErrorOf(errno, DosError::accessDenied);
  return DosError::none;
}

// Looks at the directory's own drive, whether or not that is the current one. With C: in \A\B,
// both \A and \A\B hold it, while \A\C does not.
bool DosFileSystem::holdsCurrentDirectory(const Resolved& directory) const {
  return isWithin(currentNames_[slot(directory.drive)], directory.names);
}

DosError DosFileSystem::rename(std::string_view from, std::string_view to) {
  const FolderChange change(folders_);
  const Resolved source = resolve(from);
  if (source.error != DosError::none) return source.error;
  if (!source.entry) return DosError::fileNotFound;
  // No names means the root of a drive, which is a mapped host folder and cannot be renamed.
  if (source.names.empty()) return DosError::accessDenied;
  const Resolved target = resolve(to);
  if (target.error != DosError::none) return target.error;
  if (target.drive != source.drive) return DosError::notSameDevice;
  // An existing target is refused, unless both paths lead to the same host entry; then there is
  // nothing to do and the call succeeds.
  if (target.entry) return target.host == source.host ? DosError::none : DosError::accessDenied;
  if (target.host.empty()) return DosError::pathNotFound;
  if (source.entry->isDirectory()) {
    if (holdsCurrentDirectory(source)) return DosError::currentDirectory;
    // A directory cannot move below itself: \A to \A\B is refused.
    if (isWithin(target.names, source.names)) return DosError::accessDenied;
  }
  // Never over an existing host entry, even one the program cannot see.
  if (::renameat2(AT_FDCWD, source.host.c_str(), AT_FDCWD, target.host.c_str(), RENAME_NOREPLACE) ==
      0) {
    return DosError::none;
  }
  // EINVAL and ENOSYS say that the file system or the kernel does not know RENAME_NOREPLACE; other
  // errors are real failures of the rename and end here.
  if (errno != EINVAL && errno != ENOSYS) return dosErrorOf(errno, DosError::accessDenied);
  // The host file system cannot refuse replacement itself; the entry was checked above.
  if (::rename(source.host.c_str(), target.host.c_str()) != 0) {
    return dosErrorOf(errno, DosError::accessDenied);
  }
  return DosError::none;
}

DosError DosFileSystem::makeDirectory(std::string_view path) {
  const FolderChange change(folders_);
  const Resolved target = resolve(path);
  if (target.error != DosError::none) return target.error;
  if (target.entry) return DosError::accessDenied;
  // The last name has no DOS form, so there is no host path to create.
  if (target.host.empty()) return DosError::pathNotFound;
  if (::mkdir(target.host.c_str(), 0777) != 0) return dosErrorOf(errno, DosError::accessDenied);
  return DosError::none;
}

DosError DosFileSystem::removeDirectory(std::string_view path) {
  const FolderChange change(folders_);
  const Resolved target = resolve(path);
  if (target.error != DosError::none) return target.error;
  // A regular file also counts as a path not found here.
  if (!target.entry || !target.entry->isDirectory()) return DosError::pathNotFound;
  if (target.names.empty()) return DosError::accessDenied;
  // Checked before the host is asked, since rmdir would remove an empty directory that a drive's
  // current path still names.
  if (holdsCurrentDirectory(target)) return DosError::currentDirectory;
  if (::rmdir(target.host.c_str()) != 0) return dosErrorOf(errno, DosError::accessDenied);
  return DosError::none;
}

}  // namespace platform
