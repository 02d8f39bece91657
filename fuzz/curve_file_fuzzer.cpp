// Feeds arbitrary bytes to the curve file layout, the curve reader and the text import. The
// first byte chooses the kind of file; the rest is the file. Besides not crashing, a record
// that parses must serialise to bytes that parse back to the same bytes, and a curve that
// reads must write bytes that read and write again unchanged. A text also goes through the
// pieces of the export import on its own (its lines as header lines and column titles), and
// its notices and texts must keep to their lengths.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "curve/curve.h"
#include "files/curve_reader.h"
#include "files/curve_record.h"
#include "files/curve_writer.h"
#include "files/export_header.h"
#include "files/text_export.h"
#include "tests/support/memory_file_store.h"

namespace {

using curve::CurveKind;

constexpr CurveKind kKinds[] = {CurveKind::ISO, CurveKind::DPS, CurveKind::P_T, CurveKind::HYS,
                                CurveKind::TXT};
constexpr const char* kPaths[] = {"F.ISO", "F.DPS", "F.P_T", "F.HYS", "F.TXT"};

void check(bool condition) {
  if (!condition) std::abort();
}

// Returns whether the import refuses the text.
bool fuzzTextExport(std::string_view text) {
  std::size_t points = 0;
  const files::TextImportReport report =
      files::importTextPoints(text, [&](const curve::PointValues&) { ++points; });
  check(points == report.points);
  if (report.refusal) check(points == 0 && report.refusal->size() <= 75);
  for (const bool isotherm : {true, false}) {
    for (const std::string& notice : files::importNotices(report, isotherm)) {
      check(notice.size() <= 75);
    }
  }
  curve::ExperimentHeader header;
  std::array<std::string, curve::kAllTexts> texts;
  files::applyImportValues(report, header, texts);
  for (const std::string& t : texts) check(t.size() <= 255);

  files::ExportHeader block;
  std::vector<std::string> titles;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    files::readHeaderLine(line, block);
    titles.emplace_back(line);
    start = end + 1;
  }
  files::mapColumns(titles);
  return report.refusal.has_value();
}

void fuzzRecord(CurveKind kind, std::span<const std::uint8_t> bytes) {
  files::CurveRecord record;
  record.kind = kind;
  if (files::parseCurveRecord(bytes, record) != files::RecordProblem::none) return;
  const std::vector<std::uint8_t> written = files::serializeCurveRecord(record);
  files::CurveRecord again;
  again.kind = kind;
  check(files::parseCurveRecord(written, again) == files::RecordProblem::none);
  check(files::serializeCurveRecord(again) == written);
}

// Reads bytes as the file at path into a new curve and returns what the writer makes of it.
std::optional<std::vector<std::uint8_t>> readAndWrite(const std::string& path,
                                                      std::vector<std::uint8_t> bytes,
                                                      CurveKind writeKind, bool isotherm) {
  test_support::MemoryFileStore store;
  store.files[path] = std::move(bytes);
  std::string setUpPath = path;
  if (curve::kindOfPath(path) == CurveKind::TXT) setUpPath = isotherm ? "F.ISO" : "F.DPS";
  curve::Curve curve(setUpPath);
  files::CurveReadRequest request;
  request.path = path;
  request.textIsIsotherm = isotherm;
  if (files::readCurveData(curve, request, store)) return std::nullopt;
  return files::curveFileBytes(curve, writeKind);
}

void fuzzCurve(std::size_t kindIndex, std::span<const std::uint8_t> bytes, bool isotherm,
               bool textRefused) {
  const CurveKind kind = kKinds[kindIndex];
  const CurveKind writeKind =
      kind == CurveKind::TXT ? (isotherm ? CurveKind::ISO : CurveKind::DPS) : kind;
  const std::string written = kPaths[kindIndex];
  const auto first = readAndWrite(written, {bytes.begin(), bytes.end()}, writeKind, isotherm);
  if (kind == CurveKind::TXT) check(first.has_value() == !textRefused);
  if (!first) return;
  const std::string rewritten = writeKind == CurveKind::ISO ? "G.ISO" : "G.DPS";
  const std::string path = kind == CurveKind::TXT ? rewritten : written;
  const auto second = readAndWrite(path, *first, writeKind, isotherm);
  check(second.has_value());
  const auto third = readAndWrite(path, *second, writeKind, isotherm);
  check(third.has_value() && *third == *second);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t kindIndex = data[0] % 5;
  const bool isotherm = (data[0] & 0x80) == 0;
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);
  bool textRefused = false;
  if (kKinds[kindIndex] != CurveKind::TXT) {
    fuzzRecord(kKinds[kindIndex], bytes);
  } else {
    textRefused = fuzzTextExport({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }
  fuzzCurve(kindIndex, bytes, isotherm, textRefused);
  return 0;
}
