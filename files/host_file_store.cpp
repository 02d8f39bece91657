#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/file_store.h"
#include "platform/dos_binary_file.h"
#include "platform/dos_host_error.h"

namespace files {

namespace fs = std::filesystem;

namespace {

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

class HostByteSource : public ByteSource {
 public:
  explicit HostByteSource(int fd) : file_{fd} {}
  bool read(std::span<std::uint8_t> buffer, std::size_t& got, std::string& problem) override {
    got = 0;
    while (got < buffer.size()) {
      const ssize_t n = ::read(file_.fd, buffer.data() + got, buffer.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        problem = platform::hostErrorText(errno);
        return false;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  Descriptor file_;
};

}  // namespace

std::unique_ptr<ByteSource> HostFileStore::openForReading(const std::string& path,
                                                          std::string& problem) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  struct stat status {};
  if (file.fd < 0 || ::fstat(file.fd, &status) != 0) {
    problem = platform::hostErrorText(errno);
    return nullptr;
  }
  if (!S_ISREG(status.st_mode)) {
    problem = S_ISDIR(status.st_mode) ? "is a directory" : "is not a regular file";
    return nullptr;
  }
  auto source = std::make_unique<HostByteSource>(file.fd);
  file.fd = -1;
  return source;
}

namespace {

// Writes to the replacement's new file; its first error stays with the file.
class ReplacementSink : public ByteSink {
 public:
  explicit ReplacementSink(platform::BinaryFile& file) : file_(file) {}
  bool write(std::span<const std::uint8_t> bytes) override {
    return file_.error() == platform::DosError::none &&
           file_.write(bytes) == platform::DosError::none;
  }

 private:
  platform::BinaryFile& file_;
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
  auto [began, replacement] = platform::FileReplacement::begin(target);
  if (began != platform::DosError::none) {
    problem = platform::hostErrorText(replacement.hostError());
    return false;
  }
  ReplacementSink sink(replacement.file());
  if (!produce(sink)) {
    // Dropping the replacement removes the new file; the old one stays as it was.
    problem = replacement.file().error() == platform::DosError::none
                  ? "the data could not be prepared"
                  : platform::hostErrorText(replacement.file().hostError());
    return false;
  }
  if (replacement.commit() != platform::DosError::none) {
    problem = platform::hostErrorText(replacement.hostError());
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
