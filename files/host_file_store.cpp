/*
 * Reads and replaces host files for the program, and keeps the one store in use. A read checks the
 * opened file and hands its descriptor to a byte source; a write lets the caller's producer fill a
 * replacement file, which takes the old file's place only on commit. A file is known by its device
 * and inode numbers as well as its path, so that a later save can tell whether the path still
 * names the same file. Failures come back as a false or empty result, with a text in problem where
 * the function takes one.
 */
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
  // A negative value means that nothing is owned; openForReading sets it when it gives the
  // descriptor away.
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Owns the descriptor for as long as the source lives, and remembers which file was opened, even
// if the path names another one later.
class HostByteSource : public ByteSource {
 public:
  HostByteSource(int fd, curve::HostFile file) : file_{fd}, hostFile_(std::move(file)) {}
  bool read(std::span<std::uint8_t> buffer, std::size_t& got, std::string& problem) override {
    got = 0;
    // The host may deliver fewer bytes than asked for, so the loop goes on until the buffer is
    // full or the file ends. A count below the buffer's size therefore means the end was reached.
    while (got < buffer.size()) {
      const ssize_t n = ::read(file_.fd, buffer.data() + got, buffer.size() - got);
      // A signal that interrupts the read before any byte came is no error; the same piece is
      // asked for again.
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
  std::optional<curve::HostFile> hostFile() const override { return hostFile_; }

 private:
  Descriptor file_;
  curve::HostFile hostFile_;
};

// Makes the path independent of later changes of the working directory: "a/../b.ISO" in /data
// becomes "/data/b.ISO". The dots are resolved in the text alone, without following links. If the
// working directory can't be found, the path stays as given.
std::string absolutePath(const std::string& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

curve::HostFile hostFileFrom(const std::string& path, const struct stat& status) {
  return {absolutePath(path), static_cast<std::uint64_t>(status.st_dev),
          static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace

std::unique_ptr<ByteSource> HostFileStore::openForReading(const std::string& path,
                                                          std::string& problem) {
  // Non-blocking, so that a pipe named like a record cannot hold the open for ever; it is
  // refused below, and the flag is taken off again for the file's reads.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  // The status is taken from the descriptor, not the path, so that the checks and the stored
  // identity concern the very file that was opened.
  struct stat status {};
  if (file.fd < 0 || ::fstat(file.fd, &status) != 0) {
    problem = platform::hostErrorText(errno);
    return nullptr;
  }
  if (!S_ISREG(status.st_mode)) {
    problem = S_ISDIR(status.st_mode) ? "is a directory" : "is not a regular file";
    return nullptr;
  }
  const int flags = ::fcntl(file.fd, F_GETFL);
  if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    problem = platform::hostErrorText(errno);
    return nullptr;
  }
  auto source = std::make_unique<HostByteSource>(file.fd, hostFileFrom(path, status));
  // The source closes the descriptor from here on; without this line it would be closed on return
  // and the source would read from a dead number.
  file.fd = -1;
  return source;
}

namespace {

// Writes to the replacement's new file; its first error stays with the file.
class ReplacementSink : public ByteSink {
 public:
  explicit ReplacementSink(platform::BinaryFile& file) : file_(file) {}
  // Once a write has failed, later pieces are refused, even if the producer ignores the first
  // false.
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
  // Filled by the calls below but not read: a path that can't be examined counts as not existing,
  // and the replacement then reports its own error.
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
  // Renaming over a file needs write permission for its directory only, so the host would not
  // protect a read-only file by itself.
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
  // Up to this point the old file is untouched; a failure of the commit is reported like any
  // other.
  if (replacement.commit() != platform::DosError::none) {
    problem = platform::hostErrorText(replacement.hostError());
    return false;
  }
  return true;
}

std::optional<curve::HostFile> HostFileStore::hostFileOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return hostFileFrom(path, status);
}

bool HostFileStore::replaceHostFile(curve::HostFile& file, const ByteProducer& produce,
                                    bool keepStamp, std::string& problem) {
  const std::optional<curve::HostFile> now = hostFileOf(file.path);
  // A path that names no file now passes the test, and the save creates the file again.
  if (now && !now->sameFile(file)) {
    problem = kOtherFileNow;
    return false;
  }
  // The stamp has to be read before the write, since the new file brings its own. A stamp that
  // can't be read or set again does not fail the save.
  const std::optional<FileStamp> stamp = keepStamp ? fileStamp(file.path) : std::nullopt;
  if (!writeSafely(file.path, produce, problem)) return false;
  if (stamp) setFileStamp(file.path, *stamp);
  // The renamed file has another inode number than the old one. Without the new identity, the next
  // save through file would be refused as aimed at another file.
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

bool writeBytesSafely(FileStore& store, const std::string& path, std::string_view text,
                      std::string& problem) {
  return writeBytesSafely(
      store, path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, problem);
}

std::optional<std::vector<std::uint8_t>> readWholeFile(FileStore& store, const std::string& path,
                                                       std::string& problem) {
  const std::unique_ptr<ByteSource> source = store.openForReading(path, problem);
  if (source == nullptr) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  constexpr std::size_t kPiece = 1 << 20;
  // Starting got at a full piece only lets the loop begin. A file of 1.5 MiB grows the vector to 1
  // MiB, then to 2 MiB cut back to 1.5, and a third read that gets 0 ends the loop.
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

// Created at the first call, so the store also exists for code that runs during static
// initialisation.
std::unique_ptr<FileStore>& installedStore() {
  static std::unique_ptr<FileStore> store = std::make_unique<HostFileStore>();
  return store;
}

}  // namespace

FileStore& fileStore() {
  return *installedStore();
}

std::unique_ptr<FileStore> installFileStore(std::unique_ptr<FileStore> store) {
  // After the swap the parameter holds the former store. References obtained from fileStore()
  // earlier still point to that one and last only as long as the caller keeps it.
  std::swap(installedStore(), store);
  return store;
}

}  // namespace files
