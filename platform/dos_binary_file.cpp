/*
 * Wraps a host file descriptor in DOS-style error reporting and, on top of it, replaces whole
 * files in one step. A replacement is written to a temporary file beside the target; commit
 * flushes, closes and renames it, and until the rename the target keeps its old content. A
 * replacement dropped without a commit deletes its temporary file. Both classes can be moved but
 * must leave the source empty, or its destructor would close or delete what the new owner holds.
 */
#include "platform/dos_binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <utility>

#include "platform/dos_host_error.h"

namespace platform {

// A descriptor of -1 means closed, so the source's destructor has nothing to close.
BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      error_(other.error_),
      hostError_(other.hostError_) {}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    close();
    descriptor_ = std::exchange(other.descriptor_, -1);
    error_ = other.error_;
    hostError_ = other.hostError_;
  }
  return *this;
}

BinaryFile::~BinaryFile() {
  close();
}

// Keeps the first error until the object is assigned over, so a caller may do several writes and
// check once at the end. It reads errno, so call it before anything else can change that.
DosError BinaryFile::fail(DosError error) {
  if (error_ == DosError::none) {
    error_ = error;
    hostError_ = errno;
  }
  return error;
}

// Repeats until the buffer is full, as the host may deliver less per call. The end of the file is
// no error: 100 bytes left and a buffer of 128 give none with a count of 100.
DosResult<std::size_t> BinaryFile::read(std::span<std::uint8_t> buffer) {
  if (!isOpen()) return {fail(DosError::fileNotOpen), 0};
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t count = ::read(descriptor_, buffer.data() + done, buffer.size() - done);
    if (count == 0) break;
    if (count < 0) {
      // A signal interrupted the call before any data moved; just try again.
      if (errno == EINTR) continue;
      const DosError error =
          errno == EBADF ? DosError::fileNotOpenForInput : dosErrorOf(errno, DosError::diskRead);
      return {fail(error), done};
    }
    done += static_cast<std::size_t>(count);
  }
  return {DosError::none, done};
}

DosError BinaryFile::write(std::span<const std::uint8_t> data) {
  if (!isOpen()) return fail(DosError::fileNotOpen);
  std::size_t done = 0;
  while (done < data.size()) {
    // The host may accept only part of the data, so the rest is offered again from done onwards.
    const ssize_t count = ::write(descriptor_, data.data() + done, data.size() - done);
    if (count < 0) {
      if (errno == EINTR) continue;
      return fail(errno == EBADF ? DosError::fileNotOpenForOutput
                                 : dosErrorOf(errno, DosError::diskWrite));
    }
    done += static_cast<std::size_t>(count);
  }
  return DosError::none;
}

DosError BinaryFile::write(std::string_view bytes) {
  return write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

DosError BinaryFile::seek(std::uint32_t position) {
  if (!isOpen()) return fail(DosError::fileNotOpen);
  if (::lseek(descriptor_, static_cast<off_t>(position), SEEK_SET) < 0) {
    return fail(dosErrorOf(errno, DosError::diskRead));
  }
  return DosError::none;
}

DosResult<std::uint32_t> BinaryFile::position() {
  if (!isOpen()) return {fail(DosError::fileNotOpen), 0};
  const off_t at = ::lseek(descriptor_, 0, SEEK_CUR);
  if (at < 0) return {fail(dosErrorOf(errno, DosError::diskRead)), 0};
  return {DosError::none, static_cast<std::uint32_t>(at)};
}

DosResult<std::uint32_t> BinaryFile::size() {
  if (!isOpen()) return {fail(DosError::fileNotOpen), 0};
  struct stat info {};
  if (::fstat(descriptor_, &info) != 0) return {fail(dosErrorOf(errno, DosError::diskRead)), 0};
  // Larger files report 4294967295, the most the result can hold.
  if (info.st_size > std::numeric_limits<std::uint32_t>::max()) {
    return {DosError::none, std::numeric_limits<std::uint32_t>::max()};
  }
  return {DosError::none, static_cast<std::uint32_t>(info.st_size)};
}

DosError BinaryFile::close() {
  if (!isOpen()) return DosError::none;
  // The descriptor is forgotten before the outcome is known, so a failed close is never repeated
  // on a number the host may have given to another file.
  const int result = ::close(std::exchange(descriptor_, -1));
  return result == 0 ? DosError::none : fail(dosErrorOf(errno, DosError::diskWrite));
}

DosResult<FileReplacement> FileReplacement::begin(std::filesystem::path target) {
  std::error_code ignored;
  // The rename would replace the link itself, so the file it points to becomes the target. A link
  // that cannot be resolved is kept as the target.
  if (std::filesystem::is_symlink(target, ignored)) {
    std::filesystem::path resolved = std::filesystem::canonical(target, ignored);
    if (!resolved.empty()) target = std::move(resolved);
  }
  mode_t mode = 0;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    // Directories, devices and the like are refused, since only a regular file can be replaced
    // this way.
    if (!S_ISREG(old.st_mode)) {
      return {DosError::accessDenied, failedWith(S_ISDIR(old.st_mode) ? EISDIR : EACCES)};
    }
    mode = old.st_mode & 07777;
  } else {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives a
    // new file mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }

  // Hidden, so that directory searches pass it over while it is being written; the name
  // is cut so that the suffix still fits the host's name length limit.
  const std::string name = target.filename().string().substr(0, 200);
  // Placed in the target's own directory, because a rename cannot cross file systems. mkostemp
  // writes the name it chose back into pattern.
  std::string pattern = target.parent_path() / ("." + name + ".XXXXXX");
  const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor < 0) {
    const int error = errno;
    return {dosErrorOf(error, DosError::accessDenied), failedWith(error)};
  }
  FileReplacement replacement;
  replacement.file_ = BinaryFile(descriptor);
  replacement.temporary_ = pattern;
  replacement.target_ = std::move(target);
  // mkostemp creates the file for its owner only, so the intended mode is set here. On failure the
  // local replacement's destructor removes the temporary file.
  if (::fchmod(descriptor, mode) != 0) {
    const int error = errno;
    return {dosErrorOf(error, DosError::accessDenied), failedWith(error)};
  }
  return {DosError::none, std::move(replacement)};
}

FileReplacement FileReplacement::failedWith(int hostError) {
  FileReplacement failed;
  failed.hostError_ = hostError;
  return failed;
}

// The strings are exchanged, not just moved, because an empty temporary_ is what tells the
// source's destructor that there is no file to delete.
FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : file_(std::move(other.file_)),
      temporary_(std::exchange(other.temporary_, {})),
      target_(std::exchange(other.target_, {})),
      hostError_(other.hostError_) {}

FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept {
  if (this != &other) {
    discard();
    file_ = std::move(other.file_);
    temporary_ = std::exchange(other.temporary_, {});
    target_ = std::exchange(other.target_, {});
    hostError_ = other.hostError_;
  }
  return *this;
}

FileReplacement::~FileReplacement() {
  discard();
}

// Harmless to repeat: the file is closed and the name cleared after the first call.
void FileReplacement::discard() {
  file_.close();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

// Each step runs only if the earlier ones succeeded, beginning with the error kept from the
// writes. Syncing before the rename keeps a crash from leaving the target's name on unwritten
// data. After a commit, successful or not, another returns fileNotOpen.
DosError FileReplacement::commit() {
  if (temporary_.empty()) return DosError::fileNotOpen;
  DosError error = file_.error();
  hostError_ = file_.hostError();
  if (error == DosError::none && ::fsync(file_.descriptor()) != 0) {
    hostError_ = errno;
    error = dosErrorOf(hostError_, DosError::diskWrite);
  }
  if (error == DosError::none) {
    error = file_.close();
    hostError_ = file_.hostError();
  }
  if (error == DosError::none && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    hostError_ = errno;
    error = dosErrorOf(hostError_, DosError::diskWrite);
  }
  // The temporary name no longer exists after the rename, so discard must not try to delete it.
  if (error == DosError::none) temporary_.clear();
  discard();
  return error;
}

}  // namespace platform
