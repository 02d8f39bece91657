#include "files/curve_writer.h"

#include <functional>
#include <optional>

#include "curve/path_split.h"
#include "files/curve_record.h"
#include "files/file_notices.h"
#include "graph/graph_state.h"

namespace files {

bool keepFileDate = false;

namespace {

bool holdsPoint(const analysis::ResultList& list) {
  return list.first().point1X != 0 && list.first().point1Y != 0;
}

bool holdsStroke(const analysis::ResultList& list) {
  return list.first().point1X != 0 || list.first().time1 != 0;
}

std::vector<StoredPair> pairsOf(const analysis::ResultList& list) {
  std::vector<StoredPair> pairs;
  if (!holdsPoint(list)) return pairs;
  for (const analysis::ResultEntry& e : list) {
    pairs.push_back({e.point1X, e.point1Y, e.point2X, e.point2Y});
  }
  return pairs;
}

std::vector<StoredPoint> pointsOf(const analysis::ResultList& list) {
  std::vector<StoredPoint> points;
  if (!holdsPoint(list)) return points;
  for (const analysis::ResultEntry& e : list) points.push_back({e.point1X, e.point1Y});
  return points;
}

std::vector<StoredStroke> strokesOf(const curve::Curve& curve) {
  std::vector<StoredStroke> strokes;
  if (!curve.isDeposition || curve.depositionList == nullptr ||
      !holdsStroke(*curve.depositionList)) {
    return strokes;
  }
  for (const analysis::ResultEntry& e : *curve.depositionList) {
    strokes.push_back({e.point1Y, e.time1, e.point2Y, e.time2, e.result1, e.result3, e.upStroke,
                       e.substrateArea});
  }
  return strokes;
}

// Clears keepFileDate however a write ends.
struct KeepFileDateReset {
  ~KeepFileDateReset() { keepFileDate = false; }
};

}  // namespace

bool writeCurveBytes(curve::Curve& curve, curve::CurveKind kind, ByteSink& sink) {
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
  bytes.reserve(kPiece + kRecordBytes);
  serializeRecordHead(head, bytes);
  curve::PointBlock* const cursor = curve.cursorBlock;
  PointDataWriter points(bytes);
  bool written = true;
  curve::forEachPoint(curve, [&](const curve::PointBlock& block, int i) {
    points.add(block.pointAt(i));
    if (bytes.size() >= kPiece) {
      written = written && sink.write(bytes);
      bytes.clear();
    }
  });
  points.finish();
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
  return std::move(sink.bytes);
}

namespace {

// How a write reaches its file: through the path, or to the host file itself.
using Write = std::function<bool(const ByteProducer& produce, std::string& problem)>;

// Writes the current curve with the notices, in the layout path's extension names.
bool writeWithNotices(const std::string& path, const Write& write) {
  const KeepFileDateReset reset;
  curve::Curve* curve = graph::currentCurve();
  if (curve == nullptr) return false;
  const std::string shown = curve::quotedFileName(path);
  FileNotices& notices = fileNotices();
  notices.showBusy("Save file " + shown + ". Wait...");

  const std::optional<curve::CurveKind> kind = curve::kindOfPath(path);
  if (!kind || *kind == curve::CurveKind::TXT) {
    notices.showMessage("File name is " + shown + " Reload name for saving, pls");
    notices.closeBusy();
    return false;
  }
  std::string problem;
  const auto produce = [&](ByteSink& sink) { return writeCurveBytes(*curve, *kind, sink); };
  if (!write(produce, problem)) {
    notices.showMessage("Can't save file " + shown + ": " + problem);
    notices.closeBusy();
    return false;
  }
  notices.closeBusy();
  return true;
}

// A save through a path whose old stamp is kept when keepFileDate is set.
bool writeThroughPath(FileStore& store, const std::string& path, const ByteProducer& produce,
                      std::string& problem) {
  const std::optional<FileStamp> oldStamp =
      keepFileDate ? store.fileStamp(path) : std::optional<FileStamp>();
  if (!store.writeSafely(path, produce, problem)) return false;
  if (oldStamp) store.setFileStamp(path, *oldStamp);
  return true;
}

// After a write to path: a curve read from the file written there now knows the new file.
void noteRewrittenFile(FileStore& store, const std::string& path) {
  curve::Curve* curve = graph::currentCurve();
  const std::optional<curve::HostFile> written = store.hostFileOf(path);
  if (curve && curve->hostFile && written && written->path == curve->hostFile->path) {
    curve->hostFile = written;
  }
}

}  // namespace

bool writeCurveFile(const std::string& path) {
  FileStore& store = fileStore();
  return writeWithNotices(path, [&](const ByteProducer& produce, std::string& problem) {
    return writeThroughPath(store, path, produce, problem);
  });
}

bool writeCurveFile(const std::string& path, const std::optional<curve::HostFile>& chosen) {
  FileStore& store = fileStore();
  const bool written =
      writeWithNotices(path, [&](const ByteProducer& produce, std::string& problem) {
        const std::optional<curve::HostFile> now = store.hostFileOf(path);
        const bool same = now.has_value() == chosen.has_value() &&
                          (!now || (now->path == chosen->path && now->sameFile(*chosen)));
        if (!same) {
          problem = kOtherFileNow;
          return false;
        }
        return writeThroughPath(store, path, produce, problem);
      });
  if (written) noteRewrittenFile(store, path);
  return written;
}

bool saveCurrentCurve() {
  curve::Curve* curve = graph::currentCurve();
  if (curve == nullptr) return false;
  if (!curve->hostFile) return writeCurveFile(curve->fileName);
  FileStore& store = fileStore();
  const bool keepStamp = keepFileDate;
  return writeWithNotices(curve->fileName, [&](const ByteProducer& produce, std::string& problem) {
    return store.replaceHostFile(*curve->hostFile, produce, keepStamp, problem);
  });
}

}  // namespace files
