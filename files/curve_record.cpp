/*
 * Turns the bytes of a curve file into a CurveRecord and back. Reading runs front to back through
 * the head (header fields, four lists, texts and, for DPS, the strokes and the substrate size),
 * and the offset where the head ends is where the point data starts. Writing appends the same
 * parts in the same order, so a change to a field, a size or the order has to be made on both
 * sides. Parsing takes the layout from record.kind, which the caller sets beforehand.
 */
#include "files/curve_record.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "files/byte_io.h"
#include "files/header_fields.h"

namespace files {

namespace {

using curve::CurveKind;

// Each entry size must equal what the matching read function consumes, since readList checks the
// bytes once for all entries. A stroke is seven 4-byte floats and one flag byte: 7 × 4 + 1 = 29.
constexpr std::size_t kPairBytes = 16;
constexpr std::size_t kPointEntryBytes = 8;
constexpr std::size_t kStrokeBytes = 29;
constexpr std::size_t kTextBytes = 256;

// Reads a count and its entries, refusing a count the bytes cannot hold before anything is
// allocated for it.
template <class Entry, class ReadEntry>
bool readList(ByteReader& in, std::size_t entryBytes, std::vector<Entry>& list,
              ReadEntry&& readEntry) {
  if (!in.has(2)) return false;
  const std::size_t count = in.count16();
  // With a count of 3 and 16-byte entries, 48 bytes must be left. The entry readers make no check
  // of their own and rely on this one.
  if (!in.has(count * entryBytes)) return false;
  list.clear();
  list.reserve(count);
  for (std::size_t i = 0; i < count; ++i) list.push_back(readEntry(in));
  return true;
}

StoredPair readPair(ByteReader& in) {
  StoredPair pair;
  pair.point1X = in.single();
  pair.point1Y = in.single();
  pair.point2X = in.single();
  pair.point2Y = in.single();
  return pair;
}

StoredPoint readPoint(ByteReader& in) {
  StoredPoint point;
  point.point1X = in.single();
  point.point1Y = in.single();
  return point;
}

StoredStroke readStroke(ByteReader& in) {
  StoredStroke stroke;
  stroke.point1Y = in.single();
  stroke.time1 = in.single();
  stroke.point2Y = in.single();
  stroke.time2 = in.single();
  stroke.result1 = in.single();
  stroke.result3 = in.single();
  // Any nonzero byte counts as an up stroke, but writeStroke stores 1, so another nonzero value
  // does not survive a round trip.
  stroke.upStroke = in.byte() != 0;
  stroke.substrateArea = in.single();
  return stroke;
}

bool readTexts(ByteReader& in, std::string* first, std::size_t count) {
  if (!in.has(count * kTextBytes)) return false;
  for (std::size_t i = 0; i < count; ++i) first[i] = in.text256();
  return true;
}

// Lists are written with a count the format can hold.
std::uint16_t storedCount(std::size_t size) {
  // A list of 70000 entries gets the count 65535. writeList loops to the same count, so the
  // entries beyond it are dropped and the count still matches the bytes that follow.
  return static_cast<std::uint16_t>(size < 0xFFFF ? size : 0xFFFF);
}

template <class Entry, class WriteEntry>
void writeList(ByteWriter& out, const std::vector<Entry>& list, WriteEntry&& writeEntry) {
  const std::uint16_t count = storedCount(list.size());
  out.count16(count);
  for (std::size_t i = 0; i < count; ++i) writeEntry(out, list[i]);
}

void writePair(ByteWriter& out, const StoredPair& pair) {
  out.single(pair.point1X);
  out.single(pair.point1Y);
  out.single(pair.point2X);
  out.single(pair.point2Y);
}

void writePoint(ByteWriter& out, const StoredPoint& point) {
  out.single(point.point1X);
  out.single(point.point1Y);
}

void writeStroke(ByteWriter& out, const StoredStroke& stroke) {
  out.single(stroke.point1Y);
  out.single(stroke.time1);
  out.single(stroke.point2Y);
  out.single(stroke.time2);
  out.single(stroke.result1);
  out.single(stroke.result3);
  out.byte(stroke.upStroke ? 1 : 0);
  out.single(stroke.substrateArea);
}

}  // namespace

const char* describeProblem(RecordProblem problem) {
  switch (problem) {
    case RecordProblem::none:
      return "no problem";
    case RecordProblem::shortHeader:
      return "shorter than its header";
    case RecordProblem::shortLists:
      return "shorter than its analysis lists";
    case RecordProblem::shortTexts:
      return "shorter than its texts";
    case RecordProblem::shortDepositionSection:
      return "shorter than its deposition section";
    case RecordProblem::partialPoint:
      return "its last point is cut short";
  }
  // Reached only by a value outside the enumerators.
  return "damaged";
}

std::size_t headerSize(CurveKind kind) {
  return kind == CurveKind::ISO ? 84 : 92;
}

RecordProblem parseRecordHead(std::span<const std::uint8_t> bytes, CurveRecord& record,
                              std::size_t& pointOffset) {
  ByteReader in(bytes);
  // This one check covers all the header reads below, so the fields visited for a kind must not
  // take more bytes than headerSize gives. A failure further down leaves the record partly filled.
  if (!in.has(headerSize(record.kind))) return RecordProblem::shortHeader;
  visitHeaderFields(record.header, record.kind, [&](auto& field) {
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, float>) {
      field = in.single();
    } else {
      field = in.int32();
    }
  });
  if (!readList(in, kPairBytes, record.axList, readPair) ||
      !readList(in, kPairBytes, record.amList, readPair) ||
      !readList(in, kPointEntryBytes, record.pointsList, readPoint) ||
      !readList(in, kPointEntryBytes, record.collapseList, readPoint)) {
    return RecordProblem::shortLists;
  }
  if (!readTexts(in, record.texts.data(), curve::kCommonTexts)) return RecordProblem::shortTexts;
  if (record.kind == CurveKind::DPS) {
    // The order of the conditions is the order of the bytes: the four further texts, the strokes,
    // then the four bytes of the substrate size.
    if (!readTexts(in, record.texts.data() + curve::kCommonTexts,
                   curve::kAllTexts - curve::kCommonTexts) ||
        !readList(in, kStrokeBytes, record.depositionList, readStroke) || !in.has(4)) {
      return RecordProblem::shortDepositionSection;
    }
    record.header.substrateSize = in.single();
  }
  pointOffset = in.position();
  return RecordProblem::none;
}

// For example, 520 bytes are one full record (6 points) and a 20-byte tail (1 point), which makes
// 7.
std::size_t storedPointCount(std::size_t bytes) {
  const std::size_t records = bytes / kRecordBytes;
  return records * kPointsPerRecord + (bytes - records * kRecordBytes) / kPointBytes;
}

// For example, 530 bytes leave 30 after the full record, and 30 % 20 = 10 bytes are a cut point.
// The filler of full records plays no part.
bool endsInPartialPoint(std::size_t bytes) {
  return bytes % kRecordBytes % kPointBytes != 0;
}

curve::PointValues storedPointAt(std::span<const std::uint8_t> pointData, std::size_t index) {
  const std::size_t fullRecords = pointData.size() / kRecordBytes;
  const std::size_t inRecords = fullRecords * kPointsPerRecord;
  // In 1020 bytes (two records and one tail point) index 8 lies at 1 × 500 + 2 × 20 = 540 and
  // index 12 at 1000. The span must be the whole point data, because its size decides where the
  // tail begins, and index must be below storedPointCount.
  const std::size_t offset =
      index < inRecords
          ? (index / kPointsPerRecord) * kRecordBytes + (index % kPointsPerRecord) * kPointBytes
          : fullRecords * kRecordBytes + (index - inRecords) * kPointBytes;
  ByteReader in(pointData.subspan(offset, kPointBytes));
  curve::PointValues p;
  p.area = in.single();
  p.pressure = in.single();
  p.time = in.single();
  p.troughArea = in.single();
  p.temperature = in.single();
  return p;
}

RecordProblem parseCurveRecord(std::span<const std::uint8_t> bytes, CurveRecord& record) {
  std::size_t offset = 0;
  const RecordProblem problem = parseRecordHead(bytes, record, offset);
  if (problem != RecordProblem::none) return problem;
  const std::span<const std::uint8_t> pointData = bytes.subspan(offset);
  // Checked before the points are touched: on this problem the head is already filled in, but
  // record.points is as the caller left it.
  if (endsInPartialPoint(pointData.size())) return RecordProblem::partialPoint;
  const std::size_t count = storedPointCount(pointData.size());
  record.points.clear();
  record.points.reserve(count);
  for (std::size_t i = 0; i < count; ++i) record.points.push_back(storedPointAt(pointData, i));
  return RecordProblem::none;
}

void serializeRecordHead(const CurveRecord& record, std::vector<std::uint8_t>& bytes) {
  ByteWriter out(bytes);
  visitHeaderFields(record.header, record.kind, [&](const auto& field) {
    // The record is const here, so the field type carries const as well as a reference. Both must
    // go, or no float would match and all would be written as integers.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, float>) {
      out.single(field);
    } else {
      out.int32(field);
    }
  });
  writeList(out, record.axList, writePair);
  writeList(out, record.amList, writePair);
  writeList(out, record.pointsList, writePoint);
  writeList(out, record.collapseList, writePoint);
  for (std::size_t i = 0; i < curve::kCommonTexts; ++i) out.text256(record.texts[i]);
  if (record.kind == CurveKind::DPS) {
    for (std::size_t i = curve::kCommonTexts; i < curve::kAllTexts; ++i) {
      out.text256(record.texts[i]);
    }
    writeList(out, record.depositionList, writeStroke);
    out.single(record.header.substrateSize);
  }
}

// Called by add with a full buffer, so the filler is 500 − 6 × 20 = 380 bytes.
void PointDataWriter::writeRecord() {
  writeBuffered();
  ByteWriter(out_).zeros(kRecordBytes - kPointsPerRecord * kPointBytes);
}

// Has to follow the last add: one to six points are still buffered then, and nothing else writes
// them. A second call adds nothing, as the buffer is empty.
void PointDataWriter::finish() {
  writeBuffered();
}

void PointDataWriter::writeBuffered() {
  // A point's values lie in memory as the file holds them, so a record's points are one copy.
  static_assert(
      sizeof(curve::PointValues) == kPointBytes && offsetof(curve::PointValues, area) == 0 &&
      offsetof(curve::PointValues, pressure) == 4 && offsetof(curve::PointValues, time) == 8 &&
      offsetof(curve::PointValues, troughArea) == 12 &&
      offsetof(curve::PointValues, temperature) == 16);
  const std::size_t at = out_.size();
  out_.resize(at + buffered_ * kPointBytes);
  std::memcpy(out_.data() + at, buffer_.data(), buffered_ * kPointBytes);
  buffered_ = 0;
}

std::vector<std::uint8_t> serializeCurveRecord(const CurveRecord& record) {
  std::vector<std::uint8_t> bytes;
  // Only a capacity estimate: the lists and the DPS section are left out, and the vector grows for
  // them.
  bytes.reserve(headerSize(record.kind) + 10 * kTextBytes + pointDataSize(record.points.size()));
  serializeRecordHead(record, bytes);
  PointDataWriter points(bytes);
  for (const curve::PointValues& point : record.points) points.add(point);
  points.finish();
  return bytes;
}

std::size_t pointDataSize(std::size_t points) {
  if (points == 0) return 0;
  // The − 1 keeps a last full six in the tail, as PointDataWriter does: 6 points give no record
  // and 120 bytes, 7 give one record and 520 bytes.
  const std::size_t records = (points - 1) / kPointsPerRecord;
  return records * kRecordBytes + (points - records * kPointsPerRecord) * kPointBytes;
}

}  // namespace files
