#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/file_store.h"

namespace test_support {

// Files held in memory, for tests of the curve reader and writer. A path can be made to fail
// writing to show that the old contents survive.
class MemoryFileStore : public files::FileStore {
  // Hands out the bytes in uneven pieces, so that readers meet every kind of boundary.
  class Source : public files::ByteSource {
   public:
    explicit Source(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    bool read(std::span<std::uint8_t> buffer, std::size_t& got, std::string&) override {
      got = std::min({buffer.size(), bytes_.size() - position_, std::size_t{777}});
      std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), got, buffer.begin());
      position_ += got;
      return true;
    }

   private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
  };

 public:
  std::map<std::string, std::vector<std::uint8_t>> files;
  std::map<std::string, files::FileStamp> stamps;
  std::string failingPath;

  std::unique_ptr<files::ByteSource> openForReading(const std::string& path,
                                                    std::string& problem) override {
    const auto found = files.find(path);
    if (found == files.end()) {
      problem = "file not found";
      return nullptr;
    }
    return std::make_unique<Source>(found->second);
  }
  bool writeSafely(const std::string& path, const files::ByteProducer& produce,
                   std::string& problem) override {
    struct Collect : files::ByteSink {
      std::vector<std::uint8_t> bytes;
      bool write(std::span<const std::uint8_t> piece) override {
        bytes.insert(bytes.end(), piece.begin(), piece.end());
        return true;
      }
    } sink;
    if (!produce(sink) || path == failingPath) {
      problem = "disk full";
      return false;
    }
    files[path] = std::move(sink.bytes);
    stamps[path] = files::FileStamp::clock::now();
    return true;
  }
  std::optional<files::FileStamp> fileStamp(const std::string& path) override {
    const auto found = stamps.find(path);
    if (found == stamps.end()) return std::nullopt;
    return found->second;
  }
  bool setFileStamp(const std::string& path, files::FileStamp stamp) override {
    if (!files.contains(path)) return false;
    stamps[path] = stamp;
    return true;
  }
};

}  // namespace test_support
