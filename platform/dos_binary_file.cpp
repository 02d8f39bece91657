/*
 * Carries block reads, writes and seeks over to POSIX descriptors, and builds the replacement of
 * whole files on top of them. A BinaryFile owns one descriptor, and its failures pass through
 * fail(), which keeps the first one, so commit() can learn of a write that went wrong long before.
 * A FileReplacement goes from begin(), which opens a new file either unnamed or under a hidden
 * name beside the target, through writes to file(), to commit(), which syncs, names, closes and
 * renames it in that order. Dropping it earlier runs discard(), which commit() also ends with.
 */
#include "platform/dos_binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <random>
#include <span>
#include <string_view>
#include <utility>

#include "platform/dos_host_error.h"

namespace platform {

// The source is left with -1, so just one of the two objects closes the descriptor.
BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      error_(other.error_),
      hostError_(other.hostError_) {}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    // Closed first, or the descriptor held so far would leak. The errors are copied afterwards, so
    // a failure of this close gives way to the other file's record.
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

// Reads errno, so it has to be called before anything that may change it. A later failure is still
// returned to its caller, while error_ and hostError_ stay at the first one.
DosError BinaryFile::fail(DosError error) {
  if (error_ == DosError::none) {
    error_ = error;
    hostError_ = errno;
  }
  return error;
}

DosResult<std::size_t> BinaryFile::read(std::span<std::uint8_t> buffer) {
  if (!isOpen()) return {fail(DosError::fileNotOpen), 0};
  std::size_t done = 0;
  while (done < buffer.size()) {
    // ::read may deliver less than it was asked for, so the loop runs until the buffer is full or
    // a count of 0 marks the end: 100 bytes asked of a 60-byte file give 60, then 0, and done is
    // 60.
    const ssize_t count = ::read(descriptor_, buffer.data() + done, buffer.size() - done);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      // The descriptor is open here, so EBADF means that it was opened for writing only.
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
  // A size that does not fit 32 bits is reported as 4294967295 instead of wrapping round to a
  // small number.
  if (info.st_size > std::numeric_limits<std::uint32_t>::max()) {
    return {DosError::none, std::numeric_limits<std::uint32_t>::max()};
  }
  return {DosError::none, static_cast<std::uint32_t>(info.st_size)};
}

DosError BinaryFile::close() {
  if (!isOpen()) return DosError::none;
  // descriptor_ is given up before the result is known, so a failed close is not tried again and a
  // second close() has nothing to do.
  const int result = ::close(std::exchange(descriptor_, -1));
  return result == 0 ? DosError::none : fail(dosErrorOf(errno, DosError::diskWrite));
}

namespace {

// The pattern of a new file's temporary name: hidden, so that directory searches pass it over,
// with the name cut so that the suffix still fits the host's name length limit.
std::string temporaryPattern(const std::filesystem::path& target) {
  // 200 bytes, the dot and the seven bytes of the suffix make 208, below the usual limit of 255.
  const std::string name = target.filename().string().substr(0, 200);
  return target.parent_path() / ("." + name + ".XXXXXX");
}

// An unnamed file can be linked in only through its /proc entry (or, with the privilege for
// it, through its descriptor itself).
bool canLinkUnnamedFiles() {
  return ::access("/proc/self/fd", X_OK) == 0 || ::geteuid() == 0;
}

}  // namespace

DosResult<FileReplacement> FileReplacement::begin(std::filesystem::path target) {
  std::error_code ignored;
  // The final rename would replace the link itself, so target becomes the file behind it; the
  // temporary file is then made in that file's folder too.
  if (std::filesystem::is_symlink(target, ignored)) {
    std::filesystem::path resolved = std::filesystem::canonical(target, ignored);
    if (!resolved.empty()) target = std::move(resolved);
  }
  mode_t mode = 0;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) {
      return {DosError::accessDenied, failedWith(S_ISDIR(old.st_mode) ? EISDIR : EACCES)};
    }
    mode = old.st_mode & 07777;
  } else {
    // umask() tells the mask only by replacing it, so it is put back at once. fchmod below ignores
    // the mask, which is why it is applied by hand: 022 turns 0666 into 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }

  FileReplacement replacement;
  replacement.target_ = std::move(target);
  const std::filesystem::path folder = replacement.target_.parent_path();
  int descriptor = -1;
  if (canLinkUnnamedFiles()) {
    // The target's own folder is used because neither a link nor a rename can cross file systems.
    // A failure leaves descriptor negative and leads to the named file below.
    descriptor =
        ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  }
  if (descriptor >= 0) {
    replacement.unnamed_ = true;
  } else {
    // A file system without unnamed files: the name is watched from the start.
    std::string pattern = temporaryPattern(replacement.target_);
    descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) {
      const int error = errno;
      return {dosErrorOf(error, DosError::accessDenied), failedWith(error)};
    }
    replacement.temporary_ = pattern;
    replacement.temporaryWatch_ = RemovedOnSignal(pattern);
  }
  // Owned before fchmod is tried, so the return on failure closes the descriptor and removes a
  // named file.
  replacement.file_ = BinaryFile(descriptor);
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

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : file_(std::move(other.file_)),
      unnamed_(std::exchange(other.unnamed_, false)),
      temporary_(std::exchange(other.temporary_, {})),
      temporaryWatch_(std::move(other.temporaryWatch_)),
      target_(std::exchange(other.target_, {})),
      hostError_(other.hostError_) {}

FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept {
  if (this != &other) {
    discard();
    file_ = std::move(other.file_);
    unnamed_ = std::exchange(other.unnamed_, false);
    temporary_ = std::exchange(other.temporary_, {});
    temporaryWatch_ = std::move(other.temporaryWatch_);
    target_ = std::exchange(other.target_, {});
    hostError_ = other.hostError_;
  }
  return *this;
}

FileReplacement::~FileReplacement() {
  discard();
}

void FileReplacement::discard() {
  file_.close();
  // Unlinked while still watched, so a signal in between cannot leave the file behind. After a
  // successful commit temporary_ is empty and the target stays.
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  temporaryWatch_.release();
  unnamed_ = false;
}

bool FileReplacement::linkIn() {
  const std::string fromProc = "/proc/self/fd/" + std::to_string(file_.descriptor());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = temporaryPattern(target_);
    // The pattern's six places filled as mkstemp fills them, without the file it would make.
    static constexpr std::string_view kLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (char& place : std::span(name).last(6)) place = kLetters[random() % kLetters.size()];
    // The watch starts before the name exists, so the linked file is never without one.
    temporaryWatch_ = RemovedOnSignal(name);
    // AT_SYMLINK_FOLLOW links the file behind the /proc entry, not the entry itself; the second
    // call names the descriptor directly.
    if (::linkat(AT_FDCWD, fromProc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
        ::linkat(file_.descriptor(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) {
      temporary_ = name;
      unnamed_ = false;
      return true;
    }
    hostError_ = errno;
    temporaryWatch_.release();
    if (hostError_ != EEXIST) return false;
  }
  return false;
}

DosError FileReplacement::commit() {
  // Neither form of new file is held: nothing was begun, or it was moved away, committed or
  // discarded.
  if (!unnamed_ && temporary_.empty()) return DosError::fileNotOpen;
  DosError error = file_.error();
  hostError_ = file_.hostError();
  // Synced before the rename, so that the target's name does not come to stand for content the
  // disk has not received.
  if (error == DosError::none && ::fsync(file_.descriptor()) != 0) {
    hostError_ = errno;
    error = dosErrorOf(hostError_, DosError::diskWrite);
  }
  if (error == DosError::none && unnamed_ && !linkIn()) {
    error = dosErrorOf(hostError_, DosError::diskWrite);
  }
  if (error == DosError::none) {
    // Closing can still report a failed write, so it comes before the rename; linkIn() needed the
    // descriptor, so it comes after that.
    error = file_.close();
    hostError_ = file_.hostError();
  }
  if (error == DosError::none && ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    hostError_ = errno;
    error = dosErrorOf(hostError_, DosError::diskWrite);
  }
  // The name now belongs to the target; clearing it keeps discard() from unlinking by it.
  if (error == DosError::none) temporary_.clear();
  discard();
  return error;
}

}  // namespace platform
