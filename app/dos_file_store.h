#pragma once

#include "files/file_store.h"

namespace app {

// The curve files as the program names them: DOS paths ("C:\DATA\S1.ISO"), resolved on the
// machine's drives to host files, which the host store then reads and writes.
class DosFileStore : public files::FileStore {
 public:
  std::unique_ptr<files::ByteSource> openForReading(const std::string& path,
                                                    std::string& problem) override;
  bool writeSafely(const std::string& path, const files::ByteProducer& produce,
                   std::string& problem) override;
  std::optional<files::FileStamp> fileStamp(const std::string& path) override;
  bool setFileStamp(const std::string& path, files::FileStamp stamp) override;
  std::optional<curve::HostFile> hostFileOf(const std::string& path) override;
  bool replaceHostFile(curve::HostFile& file, const files::ByteProducer& produce, bool keepStamp,
                       std::string& problem) override;

 private:
  files::HostFileStore host_;
};

}  // namespace app
