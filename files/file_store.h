#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "curve/host_file.h"

namespace files {

// The date and time stamp of a file.
using FileStamp = std::filesystem::file_time_type;

// A file opened for reading, front to back.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills the front of buffer with the next bytes of the file and sets got to their number,
  // 0 at the end of the file. False, with the reason in problem, when the file cannot be read.
  virtual bool read(std::span<std::uint8_t> buffer, std::size_t& got, std::string& problem) = 0;
  // The host file being read; none when the store has no host files.
  virtual std::optional<curve::HostFile> hostFile() const { return std::nullopt; }
};

// Where a safe write puts the bytes of the new file, piece by piece.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // False when the bytes could not be written; the write is then given up.
  virtual bool write(std::span<const std::uint8_t> bytes) = 0;
};

// Produces the bytes of a file into a sink; false gives the write up.
using ByteProducer = std::function<bool(ByteSink& sink)>;

// The few file services the curve reader and writer use, given a path as the program holds
// it. The host implementation works on host paths; the DOS file system can stand in later.
class FileStore {
 public:
  virtual ~FileStore() = default;

  // The file opened for reading, or none with the reason in problem.
  virtual std::unique_ptr<ByteSource> openForReading(const std::string& path,
                                                     std::string& problem) = 0;
  // Replaces (or creates) the file with the bytes produce gives, so that an existing file is
  // never left damaged: on failure the old file stays as it was and problem says why.
  virtual bool writeSafely(const std::string& path, const ByteProducer& produce,
                           std::string& problem) = 0;
  virtual std::optional<FileStamp> fileStamp(const std::string& path) = 0;
  virtual bool setFileStamp(const std::string& path, FileStamp stamp) = 0;

  // The host file path names now; none when it names no existing file, or the store has no
  // host files (the defaults below are those of such a store).
  virtual std::optional<curve::HostFile> hostFileOf(const std::string& path);
  // Replaces the host file itself, as writeSafely does, with its stamp kept when keepStamp
  // is set. Refused, with nothing written, when its path now holds another file than the one
  // met before (file's identity): a save must reach the file it came from. On success file
  // gets the identity of the new file.
  virtual bool replaceHostFile(curve::HostFile& file, const ByteProducer& produce, bool keepStamp,
                               std::string& problem);
};

// Host files through std::filesystem; a safe write goes to a temporary file in the same
// directory, which is then renamed over the old one.
class HostFileStore : public FileStore {
 public:
  std::unique_ptr<ByteSource> openForReading(const std::string& path,
                                             std::string& problem) override;
  bool writeSafely(const std::string& path, const ByteProducer& produce,
                   std::string& problem) override;
  std::optional<FileStamp> fileStamp(const std::string& path) override;
  bool setFileStamp(const std::string& path, FileStamp stamp) override;
  std::optional<curve::HostFile> hostFileOf(const std::string& path) override;
  bool replaceHostFile(curve::HostFile& file, const ByteProducer& produce, bool keepStamp,
                       std::string& problem) override;
};

// The problem a save names when the file is no longer the one the user chose.
inline constexpr const char* kOtherFileNow = "the name now stands for another file";

// The whole file, or none with the reason in problem.
std::optional<std::vector<std::uint8_t>> readWholeFile(FileStore& store, const std::string& path,
                                                       std::string& problem);

// Replaces (or creates) the file with bytes, as writeSafely does.
bool writeBytesSafely(FileStore& store, const std::string& path,
                      std::span<const std::uint8_t> bytes, std::string& problem);
// The same for the characters of a text.
bool writeBytesSafely(FileStore& store, const std::string& path, std::string_view text,
                      std::string& problem);

// The file services in use (host files unless another store was installed).
FileStore& fileStore();
// Installs a store and returns the one it replaces.
std::unique_ptr<FileStore> installFileStore(std::unique_ptr<FileStore> store);

}  // namespace files
