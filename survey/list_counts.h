#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "curve/curve_kind.h"

namespace survey {

// The entry counts of a record's result lists, as its file stores them.
struct ListCounts {
  std::uint16_t ax = 0;
  std::uint16_t am = 0;
  std::uint16_t points = 0;
  std::uint16_t collapse = 0;
  std::uint16_t deposition = 0;  // DPS only
  bool operator==(const ListCounts&) const = default;
};

// Reads the counts of a record of the kind (ISO, DPS, P_T or HYS) with at most five 2-byte
// reads at the offsets the layout gives, through readAt(offset) → the 16-bit count there, or
// none when it cannot be read. Nothing is taken from a file that is too short for the lists,
// texts and deposition section its counts describe: such a file gives none.
template <class ReadAt>
std::optional<ListCounts> readListCounts(curve::CurveKind kind, std::uint64_t fileSize,
                                         ReadAt&& readAt);

// The counts of the record in the host file, or none with the reason in problem.
std::optional<ListCounts> prescanRecord(const std::filesystem::path& hostPath,
                                        curve::CurveKind kind, std::string& problem);

template <class ReadAt>
std::optional<ListCounts> readListCounts(curve::CurveKind kind, std::uint64_t fileSize,
                                         ReadAt&& readAt) {
  constexpr std::uint64_t kPair = 16, kPoint = 8, kStroke = 29, kText = 256;
  const bool deposition = kind == curve::CurveKind::DPS;
  std::uint64_t at = kind == curve::CurveKind::ISO ? 84 : 92;
  ListCounts counts;
  // Each count is read only where the file still holds it.
  const auto next = [&](std::uint16_t& count, std::uint64_t entryBytes) {
    if (at + 2 > fileSize) return false;
    const std::optional<std::uint16_t> read = readAt(at);
    if (!read) return false;
    count = *read;
    at += 2 + entryBytes * *read;
    return true;
  };
  if (!next(counts.ax, kPair) || !next(counts.am, kPair) || !next(counts.points, kPoint) ||
      !next(counts.collapse, kPoint)) {
    return std::nullopt;
  }
  at += (deposition ? 14 : 10) * kText;
  if (deposition) {
    if (!next(counts.deposition, kStroke)) return std::nullopt;
    at += 4;  // the substrate size
  }
  if (at > fileSize) return std::nullopt;
  return counts;
}

}  // namespace survey
