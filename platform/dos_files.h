#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_binary_file.h"
#include "platform/dos_dir_entry.h"
#include "platform/dos_error.h"
#include "platform/dos_folder.h"
#include "platform/dos_search.h"
#include "platform/dos_time.h"
#include "platform/folder_cache.h"

namespace platform {

// DOS file services over host folders. Drives are host folders, mounted the way a PC
// emulator mounts them: C: is the host root "/" unless mapped elsewhere, so every host
// path is reachable as C:\...; a drive whose folder is missing is "not ready".
//
// Paths are DOS paths in code page 437 ("C:\DATA\S1.ISO", "..\OLD", "D:", "*.ISO"):
// relative ones start at the current directory of their drive, letter case does not
// count, and every name is looked up in its host folder one at a time, so each host file
// is reachable under its 8.3 name or its alias (LONGNA~1.ISO) whatever its host name.
// A file created under a new name gets that name as the caller wrote it, cut to 8.3.
class DosFileSystem {
 public:
  // C: is "/", and the current directory is the process's working directory seen
  // through it.
  DosFileSystem();

  // Drives. Letters are A..Z in either case; mapDrive returns false for anything else.
  // Mapping a drive again moves it and sends its current directory back to the root.
  bool mapDrive(char letter, const std::filesystem::path& hostFolder);
  std::vector<char> drives() const;
  // none, invalidDrive (not mapped) or driveNotReady (its folder is missing).
  DosError driveStatus(char letter) const;

  // Current drive and directories. currentDirectory is GetDir: drive 0 is the current
  // drive, 1 is A:, 2 is B: and so on; "C:\DATA" or "C:\" for the root.
  char currentDrive() const { return currentDrive_; }
  std::string currentDirectory(int drive = 0) const;
  // ChDir: "D:" makes D: current; a path (absolute, relative, "\", "..", with or without
  // a drive) makes that directory current and its drive the current drive. On failure
  // nothing changes.
  DosError changeDirectory(std::string_view path);

  // FExpand: absolute, upper case, "." and ".." resolved, drive added.
  std::string expand(std::string_view path) const;
  // The host path a DOS path stands for (an existing entry or one to be created); nullopt
  // when the drive, a directory on the way or the name is not valid.
  std::optional<std::filesystem::path> hostPath(std::string_view path) const;
  // The DOS path of a host path on the mapped drive whose folder holds it most closely.
  std::optional<std::string> dosPath(const std::filesystem::path& hostPath) const;

  // FindFirst with a pattern such as "*.ISO", "C:\*.*" or "MOFREL.CFG" and an attribute
  // mask: files are found whatever the mask; directories, hidden and system entries only
  // when the mask has their bit. A directory other than a root also holds "." and "..".
  // Matches come sorted by name. An existing directory without a match gives noMoreFiles
  // for a wildcard pattern and fileNotFound for a plain name.
  DirectorySearch findFirst(std::string_view pattern, std::uint8_t attributes) const;
  // The directory entry of one file or directory.
  DosResult<DirEntry> lookUp(std::string_view path) const;
  bool exists(std::string_view path) const { return lookUp(path).ok(); }

  // File date and time (the modification time, local time, packed).
  DosResult<DosDateTime> fileTime(std::string_view path) const;
  DosError setFileTime(std::string_view path, DosDateTime stamp);

  // Binary files. openRead (Reset for reading), create (Rewrite: a new empty file, or an
  // existing one cut to 0 bytes) and openReadWrite (Reset for both). Read-only files and
  // directories are refused with accessDenied.
  DosResult<BinaryFile> openRead(std::string_view path);
  DosResult<BinaryFile> create(std::string_view path);
  DosResult<BinaryFile> openReadWrite(std::string_view path);
  // Safe replacement of a whole file: write the new content into the returned
  // FileReplacement's file, then commit(); the old file stays as it was unless all of it
  // was written.
  DosResult<FileReplacement> replace(std::string_view path);

  // Erase a file; rename a file or directory (on the same drive, never over an existing
  // entry); make and remove directories. A directory that is some drive's current
  // directory (or holds it) is neither removed nor renamed.
  DosError erase(std::string_view path);
  DosError rename(std::string_view from, std::string_view to);
  DosError makeDirectory(std::string_view path);
  DosError removeDirectory(std::string_view path);

  // Free memory in bytes for the memory notice: a budget (the host's available memory
  // when the file system was made, held below 2 GiB) less what the heap holds now.
  std::uint32_t freeHeap() const;

 private:
  // Where a DOS path leads on the host.
  struct Resolved {
    DosError error = DosError::none;
    char drive = 'C';
    // DOS names from the root down: those of the existing entries as the directory shows
    // them, then, for a name not found, that name as the caller wrote it, cut to 8.3.
    std::vector<std::string> names;
    // Empty when the last name is not a valid DOS name.
    std::filesystem::path host;
    // The entry when it exists.
    std::optional<DirEntry> entry;
  };

  static std::size_t slot(char letter);
  static std::uint32_t memoryBudget();
  Resolved resolve(std::string_view path) const;
  DosError openChecks(const Resolved& target, bool forWriting) const;
  DosResult<BinaryFile> openHost(const Resolved& target, int flags);
  bool holdsCurrentDirectory(const Resolved& directory) const;

  std::array<std::optional<std::filesystem::path>, 26> roots_;
  // The DOS names the folders read so far gave out; reading a folder again keeps them.
  mutable HeldFolderNames heldNames_;
  mutable FolderCache folders_;
  std::array<std::vector<std::string>, 26> currentNames_;
  char currentDrive_ = 'C';
  std::uint32_t heapBudget_ = 0;
};

}  // namespace platform
