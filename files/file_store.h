#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace files {

// The date and time stamp of a file.
using FileStamp = std::filesystem::file_time_type;

// The few file services the curve reader and writer use, given a path as the program holds
// it. The host implementation works on host paths; the DOS file system can stand in later.
class FileStore {
 public:
  virtual ~FileStore() = default;

  // The whole file, or none with the reason in problem.
  virtual std::optional<std::vector<std::uint8_t>> readAll(const std::string& path,
                                                           std::string& problem) = 0;
  // Replaces (or creates) the file with bytes so that an existing file is never left damaged:
  // on failure the old file stays as it was and problem says why.
  virtual bool writeSafely(const std::string& path, std::span<const std::uint8_t> bytes,
                           std::string& problem) = 0;
  virtual std::optional<FileStamp> fileStamp(const std::string& path) = 0;
  virtual bool setFileStamp(const std::string& path, FileStamp stamp) = 0;
};

// Host files through std::filesystem; a safe write goes to a temporary file in the same
// directory, which is then renamed over the old one.
class HostFileStore : public FileStore {
 public:
  std::optional<std::vector<std::uint8_t>> readAll(const std::string& path,
                                                   std::string& problem) override;
  bool writeSafely(const std::string& path, std::span<const std::uint8_t> bytes,
                   std::string& problem) override;
  std::optional<FileStamp> fileStamp(const std::string& path) override;
  bool setFileStamp(const std::string& path, FileStamp stamp) override;
};

// The file services in use (host files unless another store was installed).
FileStore& fileStore();
// Installs a store and returns the one it replaces.
std::unique_ptr<FileStore> installFileStore(std::unique_ptr<FileStore> store);

}  // namespace files
