#pragma once

#include <cstdint>
#include <string>

namespace curve {

// A file on the host as the program met it: its host path and its identity (device and
// inode), which tell whether the path still holds that same file.
struct HostFile {
  std::string path;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  bool sameFile(const HostFile& other) const {
    return device == other.device && inode == other.inode;
  }
  bool operator==(const HostFile&) const = default;
};

}  // namespace curve
