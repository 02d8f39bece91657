#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "curve/curve.h"
#include "curve/curve_kind.h"
#include "curve/experiment_header.h"
#include "curve/point_block.h"

namespace files {

// The contents of a curve file as its layout holds them, before any post-processing.

// An entry of the Ax or Am list.
struct StoredPair {
  float point1X = 0;
  float point1Y = 0;
  float point2X = 0;
  float point2Y = 0;
  bool operator==(const StoredPair&) const = default;
};

// An entry of the Points or Collapse list.
struct StoredPoint {
  float point1X = 0;
  float point1Y = 0;
  bool operator==(const StoredPoint&) const = default;
};

// An entry of the deposition list (29 bytes).
struct StoredStroke {
  float point1Y = 0;  // S at the stroke start
  float time1 = 0;
  float point2Y = 0;  // S at the stroke end
  float time2 = 0;
  float result1 = 0;  // V
  float result3 = 0;  // TDry
  bool upStroke = false;
  float substrateArea = 0;
  bool operator==(const StoredStroke&) const = default;
};

struct CurveRecord {
  // ISO, DPS, P_T or HYS: the layout the bytes follow.
  curve::CurveKind kind = curve::CurveKind::ISO;
  // Only the fields of the kind's layout are read and written; the others stay as they are.
  curve::ExperimentHeader header;
  std::vector<StoredPair> axList;
  std::vector<StoredPair> amList;
  std::vector<StoredPoint> pointsList;
  std::vector<StoredPoint> collapseList;
  // The ten texts of every kind, then (DPS) the four "Substrate" texts; code page 437.
  std::array<std::string, curve::kAllTexts> texts;
  std::vector<StoredStroke> depositionList;  // DPS only
  std::vector<curve::PointValues> points;

  bool operator==(const CurveRecord&) const = default;
};

// Where a damaged file ends too early.
enum class RecordProblem {
  none,
  shortHeader,
  shortLists,
  shortTexts,
  shortDepositionSection,
  partialPoint,
};

// A short description of a problem for notices: "shorter than its header" and so on.
const char* describeProblem(RecordProblem problem);

// Header size of a kind: 84 bytes for ISO, 92 for the others.
std::size_t headerSize(curve::CurveKind kind);

// The most bytes everything before the points can take in any layout: the largest header,
// every list at the greatest count its 16-bit count can give, all texts and the deposition
// section. What reads a record's head never needs more.
inline constexpr std::size_t kLargestRecordHead = 6 * 1024 * 1024;

// Reads everything before the points into record (whose kind names the layout). On success
// pointOffset is where the point data begins. Nothing is allocated for a list beyond what the
// bytes can hold.
RecordProblem parseRecordHead(std::span<const std::uint8_t> bytes, CurveRecord& record,
                              std::size_t& pointOffset);
// Reads the whole record. Point data whose tail ends in a partial point is refused: the file
// was cut short.
RecordProblem parseCurveRecord(std::span<const std::uint8_t> bytes, CurveRecord& record);

// The point data: records of 500 bytes holding six points (120 bytes) and filler, then a tail
// of single 20-byte points without filler. A reader takes six points from every full record
// and whole points from the bytes after the last full record, which must hold whole points
// only.
inline constexpr std::size_t kPointBytes = 20;
inline constexpr std::size_t kRecordBytes = 500;
inline constexpr std::size_t kPointsPerRecord = 6;
std::size_t storedPointCount(std::size_t pointDataBytes);
bool endsInPartialPoint(std::size_t pointDataBytes);
curve::PointValues storedPointAt(std::span<const std::uint8_t> pointData, std::size_t index);
// The point whose kPointBytes bytes start at bytes.
inline curve::PointValues storedPoint(const std::uint8_t* bytes) {
  float values[5];
  static_assert(sizeof values == kPointBytes);
  std::memcpy(values, bytes, sizeof values);
  return {values[0], values[1], values[2], values[3], values[4]};
}

// Writes everything before the points.
void serializeRecordHead(const CurveRecord& record, std::vector<std::uint8_t>& out);

// Writes points through a six-point buffer: each time a seventh point arrives the buffer
// goes out as one 500-byte record (six points and zero filler); finish writes the points
// left, 20 bytes each, without filler.
class PointDataWriter {
 public:
  explicit PointDataWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  // Inline: a save or a change check adds every point of a record.
  void add(const curve::PointValues& point) {
    if (buffered_ == kPointsPerRecord) writeRecord();
    buffer_[buffered_++] = point;
  }
  void finish();

 private:
  void writeBuffered();
  // The buffered points of a full record and the record's padding.
  void writeRecord();

  std::vector<std::uint8_t>& out_;
  std::array<curve::PointValues, kPointsPerRecord> buffer_{};
  std::size_t buffered_ = 0;
};

// The whole record as file bytes.
std::vector<std::uint8_t> serializeCurveRecord(const CurveRecord& record);

// The size of the point data of n points: 500 × ⌊(n − 1) / 6⌋ + 20 × (the rest).
std::size_t pointDataSize(std::size_t points);

}  // namespace files
