#pragma once

#include <functional>
#include <utility>

#include "files/file_store.h"
#include "platform/dos_files.h"

namespace files {

// The curve files as the program names them: DOS paths ("C:\DATA\S1.ISO"), resolved on the
// DOS file system's drives to host files, which the host store then reads and writes.
class DosFileStore : public FileStore {
 public:
  // dos gives the DOS file system in use at each call (the machine can be replaced).
  explicit DosFileStore(std::function<platform::DosFileSystem&()> dos) : dos_(std::move(dos)) {}

  std::unique_ptr<ByteSource> openForReading(const std::string& path,
                                             std::string& problem) override;
  bool writeSafely(const std::string& path, const ByteProducer& produce,
                   std::string& problem) override;
  std::optional<FileStamp> fileStamp(const std::string& path) override;
  bool setFileStamp(const std::string& path, FileStamp stamp) override;
  std::optional<curve::HostFile> hostFileOf(const std::string& path) override;
  bool replaceHostFile(curve::HostFile& file, const ByteProducer& produce, bool keepStamp,
                       std::string& problem) override;

 private:
  std::function<platform::DosFileSystem&()> dos_;
  HostFileStore host_;
};

}  // namespace files
