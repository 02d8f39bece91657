#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

namespace {

class HostByteSource : public ByteSource {
 public:
  HostByteSource(int fd, curve::HostFile file) : file_{fd}, hostFile_(std::move(file)) {}
  bool read(std::span<std::uint8_t> buffer, std::size_t& got, std::string& problem) override {
    got = 0;
    while (got < buffer.size()) {
      const ssize_t n = ::read(file_.fd, buffer.data() + got, buffer.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        problem = reasonOf(errno);
        return false;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    return true;
  }
  std::optional<curve::HostFile> hostFile() const override { return hostFile_; }

 private:
  Descriptor file_;
  curve::HostFile hostFile_;
};

std::string absolutePath(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

curve::HostFile hostFileFrom(const std::string& path, const struct stat& status) {
  return {absolutePath(path), static_cast<std::uint64_t>(status.st_dev),
          static_cast<std::uint64_t>(status.st_ino)};
}

// The longest name the host takes for one entry.
constexpr std::size_t kLongestName = 255;

// ".NAME.XXXXXX" for a temporary file beside name, the name cut (at a character) so that
// the whole stays within the host's limit.
std::string temporaryName(const std::string& name) {
  constexpr std::size_t kAdded = 8;
  std::size_t keep = std::min(name.size(), kLongestName - kAdded);
  while (keep > 0 && keep < name.size() &&
         (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
    --keep;
  }
  return "." + name.substr(0, keep) + ".XXXXXX";
}

}  // namespace

std::unique_ptr<ByteSource> HostFileStore::openForReading(const std::string& path,
                                                          std::string& problem) {
  // Non-blocking, so that a pipe named like a record cannot hold the open for ever; it is
  // refused below, and the flag is taken off again for the file's reads.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  struct stat status {};
  if (file.fd < 0 || ::fstat(file.fd, &status) != 0) {
    problem = reasonOf(errno);
    return nullptr;
  }
  if (!S_ISREG(status.st_mode)) {
    problem = S_ISDIR(status.st_mode) ? "is a directory" : "is not a regular file";
    return nullptr;
  }
  const int flags = ::fcntl(file.fd, F_GETFL);
  if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    problem = reasonOf(errno);
    return nullptr;
  }
  auto source = std::make_unique<HostByteSource>(file.fd, hostFileFrom(path, status));
  file.fd = -1;
  return source;
}

namespace {

// Writes to the temporary file and remembers the first error.
class DescriptorSink : public ByteSink {
 public:
  explicit DescriptorSink(int fd) : fd_(fd) {}
  bool write(std::span<const std::uint8_t> bytes) override {
    if (error_ == 0 && !writeAll(fd_, bytes)) error_ = errno;
    return error_ == 0;
  }
  int error() const { return error_; }

 private:
  int fd_;
  int error_ = 0;
};

}  // namespace

bool HostFileStore::writeSafely(const std::string& path, const ByteProducer& produce,
                                std::string& problem) {
  std::error_code error;
  // A link is followed, so that the file it names is replaced rather than the link.
  const fs::path target =
      fs::is_symlink(fs::symlink_status(path, error)) ? fs::canonical(path, error) : fs::path(path);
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
  std::string temporary = (directory / temporaryName(target.filename().string())).string();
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
  DescriptorSink sink(file.fd);
  const bool produced = produce(sink);
  bool written = produced && sink.error() == 0;
  int writeError = sink.error();
  if (written && (::fchmod(file.fd, mode) != 0 || ::fsync(file.fd) != 0)) {
    written = false;
    writeError = errno;
  }
  const bool closed = closeFile(file.fd) == 0;
  const int closeError = closed ? 0 : errno;
  file.fd = -1;
  const bool renamed = written && closed && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!renamed) {
    if (!produced && writeError == 0) {
      problem = "the data could not be prepared";
    } else {
      problem = reasonOf(!written ? writeError : !closed ? closeError : errno);
    }
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

int HostFileStore::closeFile(int fd) {
  return ::close(fd);
}

std::optional<curve::HostFile> HostFileStore::hostFileOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return hostFileFrom(path, status);
}

bool HostFileStore::replaceHostFile(curve::HostFile& file, const ByteProducer& produce,
                                    bool keepStamp, std::string& problem) {
  const std::optional<curve::HostFile> now = hostFileOf(file.path);
  if (now && !now->sameFile(file)) {
    problem = kOtherFileNow;
    return false;
  }
  const std::optional<FileStamp> stamp = keepStamp ? fileStamp(file.path) : std::nullopt;
  if (!writeSafely(file.path, produce, problem)) return false;
  if (stamp) setFileStamp(file.path, *stamp);
  if (const std::optional<curve::HostFile> written = hostFileOf(file.path)) file = *written;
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

bool writeBytesSafely(FileStore& store, const std::string& path,
                      std::span<const std::uint8_t> bytes, std::string& problem) {
  return store.writeSafely(
      path, [bytes](ByteSink& sink) { return sink.write(bytes); }, problem);
}

std::optional<std::vector<std::uint8_t>> readWholeFile(FileStore& store, const std::string& path,
                                                       std::string& problem) {
  const std::unique_ptr<ByteSource> source = store.openForReading(path, problem);
  if (source == nullptr) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  constexpr std::size_t kPiece = 1 << 20;
  for (std::size_t got = kPiece; got != 0;) {
    const std::size_t filled = bytes.size();
    bytes.resize(filled + kPiece);
    if (!source->read(std::span(bytes).subspan(filled), got, problem)) return std::nullopt;
    bytes.resize(filled + got);
  }
  return bytes;
}

std::optional<curve::HostFile> FileStore::hostFileOf(const std::string&) {
  return std::nullopt;
}

bool FileStore::replaceHostFile(curve::HostFile&, const ByteProducer&, bool, std::string& problem) {
  problem = "no host files here";
  return false;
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
