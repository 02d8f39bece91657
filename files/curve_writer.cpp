/*
 * Writes a live curve in file form. The head is gathered into a CurveRecord and serialized first;
 * the points then stream from the curve's blocks through a PointDataWriter into a byte buffer that
 * is handed to the sink in pieces. curveFileBytes runs the same path with a sink that collects the
 * pieces in memory.
 */
#include "files/curve_writer.h"

#include <optional>

#include "curve/path_split.h"
#include "files/curve_record.h"

namespace files {

namespace {

std::vector<StoredPair> pairsOf(const analysis::ResultList& list) {
  std::vector<StoredPair> pairs;
  if (!list.holdsResults()) return pairs;
  for (const analysis::ResultEntry& e : list) {
    if (e.holdsResult) pairs.push_back({e.point1X, e.point1Y, e.point2X, e.point2Y});
  }
  return pairs;
}

std::vector<StoredPoint> pointsOf(const analysis::ResultList& list) {
  std::vector<StoredPoint> points;
  if (!list.holdsResults()) return points;
  for (const analysis::ResultEntry& e : list) {
    if (e.holdsResult) points.push_back({e.point1X, e.point1Y});
  }
  return points;
}

std::vector<StoredStroke> strokesOf(const curve::Curve& curve) {
  std::vector<StoredStroke> strokes;
  if (!curve.isDeposition || curve.depositionList == nullptr ||
      !curve.depositionList->holdsResults()) {
    return strokes;
  }
  for (const analysis::ResultEntry& e : *curve.depositionList) {
    if (!e.holdsResult) continue;
    strokes.push_back({e.point1Y, e.time1, e.point2Y, e.time2, e.result1, e.result3, e.upStroke,
                       e.substrateArea});
  }
  return strokes;
}

}  // namespace

bool writeCurveBytes(curve::Curve& curve, curve::CurveKind kind, ByteSink& sink) {
  // Its points stay empty: they go straight from the blocks to the buffer, so a long curve is not
  // copied as a whole.
  CurveRecord head;
  head.kind = kind;
  head.header = curve.header;
  head.header.areaMaximum = curve.ranges.areaMax;
  head.header.areaMinimum = curve.ranges.areaMin;
  head.axList = pairsOf(curve.axList);
  head.amList = pairsOf(curve.amList);
  head.pointsList = pointsOf(curve.pointsList);
  head.collapseList = pointsOf(curve.collapseList);
  for (std::size_t i = 0; i < curve::kCommonTexts; ++i) head.texts[i] = curve.texts[i];
  if (curve.isDeposition) {
    for (std::size_t i = curve::kCommonTexts; i < curve::kAllTexts; ++i) {
      head.texts[i] = curve.texts[i];
    }
  } else {
    head.header.substrateSize = 0;
  }
  head.depositionList = strokesOf(curve);

  constexpr std::size_t kPiece = 1 << 20;
  std::vector<std::uint8_t> bytes;
  // One add appends at most one 500-byte record, so a buffer below kPiece before it does not
  // outgrow this capacity.
  bytes.reserve(kPiece + kRecordBytes);
  serializeRecordHead(head, bytes);
  curve::PointBlock* const cursor = curve.cursorBlock;
  PointDataWriter points(bytes);
  bool written = true;
  curve::forEachPoint(curve, [&](const curve::PointBlock& block, int i) {
    points.add(block.pointAt(i));
    // Clearing is harmless to the writer, which keeps its pending points in its own buffer. After
    // a refusal the sink is not called again, but the buffer is still emptied, so memory stays
    // bounded.
    if (bytes.size() >= kPiece) {
      written = written && sink.write(bytes);
      bytes.clear();
    }
  });
  points.finish();
  // Puts back the cursor block saved before the walk, so writing leaves the curve's cursor where
  // it was.
  curve.cursorBlock = cursor;
  return written && sink.write(bytes);
}

std::vector<std::uint8_t> curveFileBytes(curve::Curve& curve, curve::CurveKind kind) {
  struct Collect : ByteSink {
    std::vector<std::uint8_t> bytes;
    bool write(std::span<const std::uint8_t> piece) override {
      bytes.insert(bytes.end(), piece.begin(), piece.end());
      return true;
    }
  } sink;
  writeCurveBytes(curve, kind, sink);
  // The move is needed: a member of a local object is not moved implicitly on return.
  return std::move(sink.bytes);
}

}  // namespace files
