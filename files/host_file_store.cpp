#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/file_store.h"

namespace files {

namespace fs = std::filesystem;

namespace {

std::string reasonOf(int error) {
  switch (error) {
    case ENOENT:
      return "file not found";
    case EACCES:
    case EPERM:
      return "access denied";
    case ENOSPC:
    case EDQUOT:
      return "disk full";
    case EROFS:
      return "disk is write-protected";
    case EISDIR:
      return "is a directory";
    default:
      return std::strerror(error);
  }
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> HostFileStore::readAll(const std::string& path,
                                                                std::string& problem) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  struct stat status {};
  if (file.fd < 0 || ::fstat(file.fd, &status) != 0) {
    problem = reasonOf(errno);
    return std::nullopt;
  }
  if (!S_ISREG(status.st_mode)) {
    problem = S_ISDIR(status.st_mode) ? "is a directory" : "is not a regular file";
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(file.fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      problem = reasonOf(errno);
      return std::nullopt;
    }
    if (got == 0) break;  // the file shrank while it was read
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

bool HostFileStore::writeSafely(const std::string& path, std::span<const std::uint8_t> bytes,
                                std::string& problem) {
  const fs::path target(path);
  std::error_code error;
  const fs::file_status old = fs::status(target, error);
  const bool replacing = fs::exists(old);
  if (replacing && !fs::is_regular_file(old)) {
    problem = fs::is_directory(old) ? "is a directory" : "is not a regular file";
    return false;
  }
  if (replacing && (old.permissions() & fs::perms::owner_write) == fs::perms::none) {
    problem = "the file is read-only";
    return false;
  }
  const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temporary = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
  Descriptor file{::mkstemp(temporary.data())};
  if (file.fd < 0) {
    problem = reasonOf(errno);
    return false;
  }
  mode_t mode = 0;
  if (replacing) {
    mode = static_cast<mode_t>(old.permissions() & fs::perms::mask);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  const bool written =
      writeAll(file.fd, bytes) && ::fchmod(file.fd, mode) == 0 && ::fsync(file.fd) == 0;
  const int writeError = errno;
  const bool closed = ::close(file.fd) == 0;
  file.fd = -1;
  if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
    problem = reasonOf(written && closed ? errno : writeError);
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

std::optional<FileStamp> HostFileStore::fileStamp(const std::string& path) {
  std::error_code error;
  const FileStamp stamp = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  return stamp;
}

bool HostFileStore::setFileStamp(const std::string& path, FileStamp stamp) {
  std::error_code error;
  fs::last_write_time(path, stamp, error);
  return !error;
}

namespace {

std::unique_ptr<FileStore>& installedStore() {
  static std::unique_ptr<FileStore> store = std::make_unique<HostFileStore>();
  return store;
}

}  // namespace

FileStore& fileStore() {
  return *installedStore();
}

std::unique_ptr<FileStore> installFileStore(std::unique_ptr<FileStore> store) {
  std::swap(installedStore(), store);
  return store;
}

}  // namespace files
