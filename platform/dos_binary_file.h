#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/signal_cleanup.h"

namespace platform {

// An open file with untyped block transfers, like a DOS file handle; closes itself when it
// goes out of scope. Every operation returns its error, and the first failure since the
// file was opened is also kept in error(), so a long series of writes can be checked once.
class BinaryFile {
 public:
  BinaryFile() = default;
  // Takes over an open host descriptor.
  explicit BinaryFile(int descriptor) : descriptor_(descriptor) {}
  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;
  ~BinaryFile();

  bool isOpen() const { return descriptor_ >= 0; }

  // Reads into buffer from the current position; fewer bytes than asked for only when the
  // end of the file is reached (0 at the end).
  DosResult<std::size_t> read(std::span<std::uint8_t> buffer);
  // Writes all of data, or fails (a full disk gives diskWrite).
  DosError write(std::span<const std::uint8_t> data);
  DosError write(std::string_view bytes);
  // Moves to a byte position; positions past the end are allowed, as in DOS.
  DosError seek(std::uint32_t position);
  DosResult<std::uint32_t> position();
  DosResult<std::uint32_t> size();

  DosError error() const { return error_; }
  // The host's errno of that first failure, for the notice that says why.
  int hostError() const { return hostError_; }
  DosError close();

  // The host descriptor, for the few host calls that need it (time stamps, syncing).
  int descriptor() const { return descriptor_; }

 private:
  DosError fail(DosError error);

  int descriptor_ = -1;
  DosError error_ = DosError::none;
  int hostError_ = 0;
};

// A complete new content for a file, put in its place by commit() only when every write
// succeeded. Until then the old file is untouched. The new file is made without a name where
// the host's file system allows (so a process ended in any way leaves nothing behind) and
// is linked in under a temporary hidden name just before the rename; elsewhere it is written
// under that name from the start, removed when the process is ended by SIGTERM, SIGINT or
// SIGHUP. A replacement that is dropped without commit leaves no file either.
class FileReplacement {
 public:
  FileReplacement() = default;
  // Starts a replacement of the host file target (which need not exist yet); the new
  // file gets the old one's permissions. A symbolic link is followed, so the file it
  // points to is replaced and the link stays.
  static DosResult<FileReplacement> begin(std::filesystem::path target);

  FileReplacement(FileReplacement&& other) noexcept;
  FileReplacement& operator=(FileReplacement&& other) noexcept;
  ~FileReplacement();

  BinaryFile& file() { return file_; }
  // Writes the data through to the disk and renames the new file over the target. Fails,
  // leaving the target as it was, when any write before failed or the rename fails.
  DosError commit();
  // The host's errno of a failed begin or commit (or of the first failed write), for the
  // notice that says why.
  int hostError() const { return hostError_ != 0 ? hostError_ : file_.hostError(); }

 private:
  static FileReplacement failedWith(int hostError);
  void discard();
  // Gives the unnamed new file a temporary name beside the target; false when it cannot.
  bool linkIn();

  BinaryFile file_;
  bool unnamed_ = false;
  // The new file's temporary name, once it has one.
  std::filesystem::path temporary_;
  RemovedOnSignal temporaryWatch_;
  std::filesystem::path target_;
  int hostError_ = 0;
};

}  // namespace platform
