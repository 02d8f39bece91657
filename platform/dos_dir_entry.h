#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/dos_time.h"

namespace platform {

// Attribute bits of a directory entry, also used as search masks.
namespace attribute {
constexpr std::uint8_t kReadOnly = 0x01;
constexpr std::uint8_t kHidden = 0x02;
constexpr std::uint8_t kSystem = 0x04;
constexpr std::uint8_t kVolumeId = 0x08;
constexpr std::uint8_t kDirectory = 0x10;
constexpr std::uint8_t kArchive = 0x20;
constexpr std::uint8_t kAnyFile = 0x3F;
}  // namespace attribute

// One entry as the directory search returns it: the DOS name upper case, the attribute
// byte (10h directory, 20h regular file, plus 01h when it cannot be written and 02h for a
// host dot-file), the size in bytes (0 for directories) and the modification stamp.
struct DirEntry {
  std::string name;
  std::uint8_t attributes = 0;
  std::uint32_t size = 0;
  DosDateTime stamp;

  bool isDirectory() const { return (attributes & attribute::kDirectory) != 0; }
  bool operator==(const DirEntry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const DirEntry& entry) {
  return out << "{" << entry.name << " attr " << int{entry.attributes} << " size " << entry.size
             << " " << entry.stamp << "}";
}

}  // namespace platform
