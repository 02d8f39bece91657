/*
 * Fills a curve from a stored record or from an imported text file or workbook, then derives the
 * values that depend on its points. readInto chooses the way by the path's kind; both ways feed
 * their points through a PointAppender, and both end in postProcess, which needs the finished
 * ranges, header and texts. Stored records are read in pieces through PieceBuffer, while imports
 * are loaded whole. Failures travel up as message text and success as an empty optional; after a
 * failure the curve may be partly filled.
 */
#include "files/curve_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>

#include "analysis/recompute.h"
#include "curve/curve_kind.h"
#include "curve/date_code.h"
#include "curve/path_split.h"
#include "curve/point_appender.h"
#include "files/curve_record.h"
#include "files/file_notices.h"
#include "files/number_text.h"
#include "files/text_export.h"
#include "files/workbook_import.h"

namespace files {

namespace {

using curve::CurveKind;
using curve::PointValues;

// The list already has a first entry, so the first stored result fills that one and later ones are
// appended: three results make two new entries. With nothing stored, the first entry stays
// unmarked and so does not count as a result.
template <class Stored, class Copy>
void readList(analysis::ResultList& list, const std::vector<Stored>& stored, Copy&& copy) {
  for (std::size_t i = 0; i < stored.size(); ++i) {
    analysis::ResultEntry& entry = i == 0 ? list.first() : list.appendEntry();
    copy(stored[i], entry);
    entry.holdsResult = true;
    // A stored result is shown on the graph as a picked one is.
    entry.shown = true;
  }
  list.setCurrent(list.begin());
}

void copyPair(const StoredPair& from, analysis::ResultEntry& to) {
  to.point1X = from.point1X;
  to.point1Y = from.point1Y;
  to.point2X = from.point2X;
  to.point2Y = from.point2Y;
}

// Leaves result1 and result2 unset; postProcess fills them from the point for the lists read with
// this function.
void copyPoint(const StoredPoint& from, analysis::ResultEntry& to) {
  to.point1X = from.point1X;
  to.point1Y = from.point1Y;
}

void copyStroke(const StoredStroke& from, analysis::ResultEntry& to) {
  to.point1Y = from.point1Y;
  to.time1 = from.time1;
  to.point2Y = from.point2Y;
  to.time2 = from.time2;
  to.result1 = from.result1;
  to.result3 = from.result3;
  to.upStroke = from.upStroke;
  to.substrateArea = from.substrateArea;
}

// The bytes of a file read front to back in pieces of whole records, keeping only what is
// still to be used. Pieces start small, for the many small files, and grow to 1 MB.
class PieceBuffer {
 public:
  // The unread bytes lie from start_ up to end_. A span from unread() points into the buffer, so
  // it must not be used after the next fill, which moves or replaces the bytes.
  explicit PieceBuffer(ByteSource& source) : source_(source) {}

  // Appends the next piece; false with the reason in problem when the file cannot be read.
  bool fill(std::string& problem) {
    const std::size_t kept = end_ - start_;
    // Unread bytes go to the front in both branches, leaving room for a full piece behind them. A
    // new block is made only when they and the piece do not fit the old one.
    if (capacity_ < kept + piece_) {
      const std::size_t capacity = kept + piece_;
      auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
      std::copy_n(bytes_.get() + start_, kept, grown.get());
      bytes_ = std::move(grown);
      capacity_ = capacity;
    } else {
      std::copy_n(bytes_.get() + start_, kept, bytes_.get());
    }
    start_ = 0;
    end_ = kept;
    std::size_t got = 0;
    const bool read = source_.read({bytes_.get() + end_, piece_}, got, problem);
    end_ += got;
    // A short read does not count as the end; only a read that brings nothing does. The end is
    // therefore noticed one fill after the last bytes arrived.
    atEnd_ = got == 0;
    // Doubling from 16 records reaches the limit of 2048 exactly after seven steps.
    if (piece_ < kLargestPiece) piece_ *= 2;
    return read;
  }
  std::span<const std::uint8_t> unread() const { return {bytes_.get() + start_, end_ - start_}; }
  // The count is not checked, so it must not exceed the size of unread().
  void consume(std::size_t count) { start_ += count; }
  bool atEnd() const { return atEnd_; }

 private:
  static constexpr std::size_t kLargestPiece = kRecordBytes * 2048;

  ByteSource& source_;
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t capacity_ = 0;
  std::size_t piece_ = kRecordBytes * 16;
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
};

std::optional<std::string> readBinary(curve::Curve& curve, CurveKind kind, ByteSource& source,
                                      const CurveReadRequest& request) {
  if (kind == CurveKind::DPS) curve.depositionList = curve::makeDepositionList();
  CurveRecord record;
  record.kind = kind;
  // A header field that parseRecordHead does not set keeps the curve's value, such as the 1
  // readInto gives troughAreaRef and timeZero.
  record.header = curve.header;
  PieceBuffer buffer(source);
  std::string readProblem;
  std::size_t pointOffset = 0;
  // The head's length is not known beforehand, so parsing starts over from its first byte after
  // each fill, and nothing is consumed until it succeeds. A problem counts as too few bytes until
  // the file has ended; only then is it reported.
  for (;;) {
    const RecordProblem problem = parseRecordHead(buffer.unread(), record, pointOffset);
    if (problem == RecordProblem::none) break;
    if (buffer.atEnd()) return describeProblem(problem);
    if (!buffer.fill(readProblem)) return readProblem;
  }
  buffer.consume(pointOffset);

  curve.header = record.header;
  curve.header.areaMaximum = 0;
  curve.header.areaMinimum = 0;
  readList(curve.axList, record.axList, copyPair);
  readList(curve.amList, record.amList, copyPair);
  readList(curve.pointsList, record.pointsList, copyPoint);
  readList(curve.collapseList, record.collapseList, copyPoint);
  curve.texts = record.texts;
  if (kind == CurveKind::DPS) {
    analysis::ResultList& strokes = *curve.depositionList;
    readList(strokes, record.depositionList, copyStroke);
    strokes.defaultSubstrateArea = curve.header.substrateSize;
    // readList leaves the first entry alone when no stroke is stored, so it gets the header's
    // substrate size here.
    if (record.depositionList.empty()) strokes.first().substrateArea = curve.header.substrateSize;
  }

  // Six points from every full record; whole points from what is left at the end.
  curve::PointAppender appender(curve, request.xQuantity, request.yQuantity);
  // The first pass uses the points that came in with the head, before anything more is read.
  for (;;) {
    const std::size_t records = buffer.unread().size() / kRecordBytes;
    const std::uint8_t* const bytes = buffer.unread().data();
    // Point 13, with six points a record, is point 1 of record 2, both counted from 0. Each
    // record's points are located from its own start.
    appender.addEach(records * kPointsPerRecord, [bytes](std::size_t i) {
      return storedPoint(bytes + i / kPointsPerRecord * kRecordBytes +
                         i % kPointsPerRecord * kPointBytes);
    });
    buffer.consume(records * kRecordBytes);
    // Tested after the whole records are used, so what remains for the tail is less than one
    // record.
    if (buffer.atEnd()) break;
    if (!buffer.fill(readProblem)) return readProblem;
  }
  const std::span<const std::uint8_t> tail = buffer.unread();
  if (endsInPartialPoint(tail.size())) return describeProblem(RecordProblem::partialPoint);
  appender.addEach(tail.size() / kPointBytes,
                   [&tail](std::size_t i) { return storedPoint(tail.data() + i * kPointBytes); });
  appender.finish();
  return std::nullopt;
}

// The defaults of a text import; the path's extension becomes that of the chosen kind.
void setTextDefaults(curve::Curve& curve, bool isotherm, std::string& path) {
  // An import has no stored header, so the fields get fixed starting values. This must run before
  // applyImportValues, or it would wipe out what the file itself supplied.
  curve::ExperimentHeader& h = curve.header;
  h.molarMass = h.spreadVolume = h.concentration = h.evaporationTime = h.barrierSpeed = 0;
  h.day = h.month = h.year = h.startTime = 0;
  h.dateCode = 0;
  h.depositionPressure = h.apod = 0;
  h.pressureRef = 1;
  h.timeZero = 1;
  h.reserved1 = 10;
  h.reserved2 = 1000;
  h.reserved4 = 20;
  h.reserved5 = 3;
  curve.fromText = true;
  // path is readInto's own copy: the curve is named run1.ISO while request.path still names the
  // imported run1.csv.
  curve::replaceExtension(path, isotherm ? "ISO" : "DPS");
  if (!isotherm) {
    h.troughAreaRef = 1;
    h.timeZero = 1;
    h.substrateSize = 0;
    curve.depositionList = curve::makeDepositionList();
  }
  curve.texts = {};
}

// The points of a text file or a workbook.
TextImportReport readImport(curve::Curve& curve, CurveKind kind,
                            const std::vector<std::uint8_t>& bytes,
                            const CurveReadRequest& request) {
  // The importers hand over points one at a time through add, so text and workbooks fill the curve
  // in the same way.
  curve::PointAppender filler(curve, request.xQuantity, request.yQuantity);
  const auto add = [&](const PointValues& point) { filler.add(point); };
  TextImportReport report;
  if (kind == CurveKind::XLSX) {
    report = importWorkbookPoints(bytes, add);
  } else {
    report = importTextPoints(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), add);
  }
  filler.finish();
  return report;
}

// A real taken to the nearest integer (a half to the even one), held to the 32-bit range.
std::int32_t roundedToInt32(double value) {
  // NaN would pass both range tests below and reach the cast, whose result is then undefined.
  if (std::isnan(value)) return 0;
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The limits are applied before the
  // cast, so 3e9 becomes 2147483647.
  const double rounded = std::nearbyint(value);
  if (rounded <= std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  if (rounded >= std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

// Needs all points added and the header and texts complete: process time and spans come from the
// ranges, the date code from the header.
void postProcess(curve::Curve& curve, const std::string& path, const std::string& fileDate) {
  curve.fileName = path;
  curve.header.processTime = roundedToInt32(curve.ranges.timeMax);
  curve.fileDate = fileDate;
  curve.header.dateCode = curve::dateCodeOf(curve.header);
  curve.valueN = 1;
  curve.areaSpan = curve.ranges.areaMax - curve.ranges.areaMin;
  curve.pressureSpan = curve.ranges.pressureMax - curve.ranges.pressureMin;
  curve.scaleFactors = {1, 1, 1};
  curve::rewindAndScaleArea(curve);
  analysis::recomputeAx(curve);
  for (analysis::ResultList* list : {&curve.pointsList, &curve.collapseList}) {
    // An empty list still has its first entry, which must not be given results.
    if (!list->holdsResults()) continue;
    for (analysis::ResultEntry& entry : *list) {
      entry.result1 = entry.point1X;
      entry.result2 = entry.point1Y;
    }
  }
  curve.subphaseTemperature = readNumber(curve.texts[curve::kSubphaseTemperatureText]);
  analysis::recomputeDeposition(curve);
  analysis::recomputeAm(curve);
}

}  // namespace

namespace {

std::optional<std::string> readInto(curve::Curve& curve, const CurveReadRequest& request,
                                    FileStore& store) {
  // Clears what an earlier read may have left in the curve, so that the ranges come from this
  // file's points alone.
  curve.ranges = {};
  curve.header.troughAreaRef = 1;
  curve.header.timeZero = 1;
  curve.subphaseTemperature = 0;
  const std::optional<CurveKind> kind = curve::kindOfPath(request.path);
  if (!kind) return "not a curve file";
  std::string problem;
  std::string path = request.path;
  if (curve::isImport(*kind)) {
    const std::optional<std::vector<std::uint8_t>> bytes =
        readWholeFile(store, request.path, problem);
    if (!bytes) return problem;
    const TextImportReport report = readImport(curve, *kind, *bytes, request);
    // A refusal leaves before the defaults are set, so the header and texts are not replaced.
    if (report.refusal) return report.refusal;
    setTextDefaults(curve, request.textIsIsotherm, path);
    applyImportValues(report, curve.header, curve.texts);
    if (request.notices != nullptr) {
      for (std::string& notice :
           importNotices(report, request.textIsIsotherm, request.subphaseTemperature.has_value())) {
        request.notices->push_back(std::move(notice));
      }
    }
  } else {
    const std::unique_ptr<ByteSource> source = store.openForReading(request.path, problem);
    if (source == nullptr) return problem;
    curve.fromText = false;
    if (auto failure = readBinary(curve, *kind, *source, request)) return failure;
    curve.hostFile = source->hostFile();
  }
  // The requested temperature goes into the text, over the file's own, because postProcess reads
  // the number back from there. It applies to stored records and imports alike.
  if (request.subphaseTemperature) {
    curve.texts[curve::kSubphaseTemperatureText] = temperatureText(*request.subphaseTemperature);
  }
  postProcess(curve, path, request.fileDate);
  return std::nullopt;
}

}  // namespace

// Only a lack of memory is turned into a message; other exceptions pass through to the caller.
std::optional<std::string> readCurveData(curve::Curve& curve, const CurveReadRequest& request,
                                         FileStore& store) {
  try {
    return readInto(curve, request, store);
  } catch (const std::bad_alloc&) {
    // The blocks of a very long record did not fit: the partly filled curve is given up.
    return "not enough memory for its points";
  }
}

// Starts an isotherm as pressure over area and other curves as trough area over time. Call it
// before readCurveData, which hands both quantities to the PointAppender when reading begins.
void bindStartingQuantities(CurveReadRequest& request, bool isotherm) {
  request.xQuantity = isotherm ? curve::QuantityCode::area : curve::QuantityCode::time;
  request.yQuantity = isotherm ? curve::QuantityCode::pressure : curve::QuantityCode::troughArea;
}

}  // namespace files
