/*
 * Adds a result by patching the record's bytes in memory and writing the whole buffer back. The
 * head is parsed only to check it and to find the lists; nothing is written from the parsed
 * record, which is how the other bytes keep their values. The Ax list follows the header and the
 * Am list follows the Ax list, each a two-byte count and then its pairs.
 */
#include "studies/pick_saving.h"

#include <vector>

#include "curve/curve_kind.h"
#include "files/byte_io.h"
#include "files/file_store.h"

namespace studies {

namespace {

// Four singles of four bytes each, as pairBytes writes them; the two must change together.
constexpr std::size_t kPairBytes = 16;

// The low byte comes first: bytes 2 and 1 give 2 + 256 = 258. putCount writes the same order.
std::uint16_t countAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

void putCount(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t count) {
  bytes[offset] = static_cast<std::uint8_t>(count & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(count >> 8);
}

std::vector<std::uint8_t> pairBytes(const files::StoredPair& pair) {
  std::vector<std::uint8_t> bytes;
  files::ByteWriter out(bytes);
  for (const float value : {pair.point1X, pair.point1Y, pair.point2X, pair.point2Y})
    out.single(value);
  return bytes;
}

}  // namespace

std::optional<std::string> addPickToRecord(const std::string& path, analysis::ResultKind kind,
                                           const files::StoredPair& pair) {
  const std::optional<curve::CurveKind> fileKind = curve::kindOfPath(path);
  if (!fileKind || curve::isImport(*fileKind))
    return "only a record (.ISO, .HYS) keeps results; an import has no result lists";
  std::string problem;
  std::optional<std::vector<std::uint8_t>> bytes =
      files::readWholeFile(files::fileStore(), path, problem);
  if (!bytes) return problem;
  files::CurveRecord record;
  record.kind = *fileKind;
  std::size_t pointOffset = 0;
  if (const files::RecordProblem damage = files::parseRecordHead(*bytes, record, pointOffset);
      damage != files::RecordProblem::none)
    return std::string("the record is damaged: ") + files::describeProblem(damage);
  std::size_t countOffset = files::headerSize(record.kind);
  // Steps over the Ax count and its pairs: with three of them the Am count lies 2 + 48 = 50 bytes
  // further on.
  if (kind == analysis::ResultKind::am) countOffset += 2 + kPairBytes * record.axList.size();
  const std::vector<files::StoredPair>& list =
      kind == analysis::ResultKind::am ? record.amList : record.axList;
  const std::uint16_t count = countAt(*bytes, countOffset);
  const std::vector<std::uint8_t> entry = pairBytes(pair);
  const std::size_t listEnd = countOffset + 2 + kPairBytes * count;
  // The count is tested first, so front() is not called on an empty list. The blank entry is
  // overwritten in place and the count stays 1.
  if (count == 1 && list.front() == files::StoredPair{}) {
    std::copy(entry.begin(), entry.end(),
              bytes->begin() + static_cast<std::ptrdiff_t>(listEnd - kPairBytes));
  } else {
    // One more would wrap the two-byte count from 65535 to 0.
    if (count == 0xFFFF) return "its list is full";
    putCount(*bytes, countOffset, static_cast<std::uint16_t>(count + 1));
    // listEnd was worked out from the old count, so the pair lands after the last entry and all
    // later bytes move up by 16.
    bytes->insert(bytes->begin() + static_cast<std::ptrdiff_t>(listEnd), entry.begin(),
                  entry.end());
  }
  if (!files::writeBytesSafely(files::fileStore(), path, *bytes, problem)) return problem;
  return std::nullopt;
}

}  // namespace studies
