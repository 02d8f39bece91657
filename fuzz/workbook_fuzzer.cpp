// Feeds arbitrary bytes to the workbook reader and import. The first byte chooses how: even,
// the rest is the .xlsx file itself; odd, the rest is a worksheet's XML and, after a NUL byte,
// the shared strings' XML, zipped into a workbook here, so that the XML readers see the bytes
// unchanged (inside a real archive a change in a part mostly fails its checksum). Besides not
// crashing or leaking: a refusal keeps to a notice's length and counts no point, every row
// read holds a cell and lies within the sheet's columns, and the points passed on are the
// points the report counts.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "files/text_export.h"
#include "files/workbook_import.h"
#include "files/workbook_reader.h"
#include "tests/support/workbook_writer.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// A workbook of one worksheet whose parts are the given XML texts.
std::string workbookAround(std::string_view sheet, std::string_view strings) {
  std::vector<std::pair<std::string, std::string>> parts = test_support::workbookParts({{"S", {}}});
  for (auto& [name, content] : parts) {
    if (name == "xl/worksheets/sheet1.xml") content = sheet;
    if (name == "xl/sharedStrings.xml") content = strings;
  }
  return test_support::zipBytes(parts, true);
}

void fuzzWorkbook(std::span<const std::uint8_t> bytes) {
  files::Workbook workbook(bytes);
  if (workbook.problem()) check(workbook.problem()->size() <= 43);
  for (std::size_t sheet = 0; sheet < workbook.sheetCount(); ++sheet) {
    const std::optional<std::string> problem =
        workbook.readRows(sheet, [](const files::WorksheetRow& row) {
          check(!row.empty() && row.size() <= 16384);
          return true;
        });
    if (problem) check(problem->size() <= 43);
  }
  std::size_t points = 0;
  const files::TextImportReport report =
      files::importWorkbookPoints(bytes, [&](const curve::PointValues&) { ++points; });
  if (report.refusal) {
    check(report.points == 0 && report.refusal->size() <= 75);
  } else {
    check(points == report.points);
  }
  for (const std::string& notice : files::importNotices(report, true)) check(notice.size() <= 75);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if ((data[0] & 1) == 0) {
    fuzzWorkbook({data + 1, size - 1});
    return 0;
  }
  const std::size_t cut = std::min(rest.find('\0'), rest.size());
  const std::string workbook =
      workbookAround(rest.substr(0, cut), cut < rest.size() ? rest.substr(cut + 1) : "");
  fuzzWorkbook({reinterpret_cast<const std::uint8_t*>(workbook.data()), workbook.size()});
  return 0;
}
