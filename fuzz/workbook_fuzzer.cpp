// Feeds arbitrary bytes to the workbook reader and import as the bytes of an .xlsx file.
// Besides not crashing or leaking: a refusal keeps to a notice's length and passes on no point,
// every cell of a row read lies within the sheet's columns, and the points passed on are the
// points the report counts.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "files/text_export.h"
#include "files/workbook_import.h"
#include "files/workbook_reader.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  std::vector<files::Worksheet> sheets;
  if (const std::optional<std::string> problem = files::readWorkbook(bytes, sheets)) {
    check(problem->size() <= 43);
  } else {
    for (const files::Worksheet& sheet : sheets) {
      for (const auto& row : sheet.rows) check(!row.empty() && row.size() <= 16384);
    }
  }
  std::size_t points = 0;
  const files::TextImportReport report =
      files::importWorkbookPoints(bytes, [&](const curve::PointValues&) { ++points; });
  check(points == report.points);
  if (report.refusal) check(points == 0 && report.refusal->size() <= 75);
  for (const std::string& notice : files::importNotices(report, true)) check(notice.size() <= 75);
  return 0;
}
