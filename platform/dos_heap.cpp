/*
 * Reports DOS heap sizes from host figures: memoryBudget reads what Linux has available, freeHeap
 * subtracts what malloc has handed out, stopping at zero.
 */
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/dos_files.h"

namespace platform {

namespace {
constexpr std::uint64_t kMostMemory = 0x7FFFFFFF;
}

std::uint32_t DosFileSystem::memoryBudget() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::uint64_t kilobytes = 0;
  while (meminfo >> key >> kilobytes) {
    if (key == "MemAvailable:") {
      return static_cast<std::uint32_t>(std::min(kilobytes * 1024, kMostMemory));
    }
    // Skips the unit after the number so the next read starts at a key.
    meminfo.ignore(64, '\n');
  }
  return static_cast<std::uint32_t>(kMostMemory);
}

std::uint32_t DosFileSystem::freeHeap() const {
  const struct mallinfo2 info = ::mallinfo2();
  // Large blocks that malloc maps separately are counted only in hblkhd.
  const std::uint64_t used = info.uordblks + info.hblkhd;
  return used >= heapBudget_ ? 0 : static_cast<std::uint32_t>(heapBudget_ - used);
}

}  // namespace platform
