// The import of workbooks: the worksheet of titled numbers is found, its cells read as stored,
// and a workbook that cannot be read is refused with a reason.
#include <gtest/gtest.h>

#include "files/workbook_import.h"
#include "tests/support/text_exports.h"
#include "tests/support/workbook_writer.h"

namespace {

using curve::PointValues;
using namespace test_support;

struct Imported {
  files::TextImportReport report;
  std::vector<PointValues> points;
};

// The importer gets a view of the bytes and not a copy, so the string has to outlive the call, as
// it does here. Points are collected even if the workbook ends up refused.
Imported importOf(const std::string& bytes) {
  Imported imported;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  imported.report = files::importWorkbookPoints(
      {data, bytes.size()}, [&](const PointValues& p) { imported.points.push_back(p); });
  return imported;
}

// The cover sheet has no table and must be skipped in favour of the second sheet. Its units stand
// in a row of their own below the titles, and that row is not counted as passed over.
TEST(WorkbookImport, UnitsUnderTheTitlesAndMissingValuesReadAsInAText) {
  WorkbookSheet cover{"Cover", {{shared("Langmuir trough export")}}};
  WorkbookSheet table{"Data",
                      {{shared("t"), shared("Area"), shared("Mma"), shared("pi"), shared("T")},
                       {shared("s"), shared("mm2"), shared("A2"), shared("mN/m"), shared("C")},
                       {number("0"), number("12000"), number("80.5"), number("1.25"), number("21")},
                       {number("2"),
                        number("11000"),
                        number("70"),
                        {WorkbookCell::Kind::error, "#N/A"},
                        number("21")},
                       {number("4"), number("1.0E4"), number("60.25"), number("3"), number("23")},
                       {number("6"), number("9000"), number("1e999"), number("4"), number("23")},
                       {{WorkbookCell::Kind::formulaText, "end of run"}}}};
  const Imported imported = importOf(workbookBytes({cover, table}));
  // The refusal is dereferenced only when the assertion fails, which is just when there is one.
  ASSERT_FALSE(imported.report.refusal) << *imported.report.refusal;
  EXPECT_TRUE(imported.report.byTitles);
  EXPECT_EQ(imported.report.passedOver, 3u)
      << "the point without Π, the one whose A is beyond a single, and the text after";
  // The unit row turns 12000 mm² into 120 cm² and 1.0E4 mm² into 100 cm². The rows at times 0 and
  // 4 are the two that remain.
  const std::vector<PointValues> expected = {{80.5f, 1.25f, 0, 120, 21}, {60.25f, 3, 4, 100, 23}};
  EXPECT_EQ(imported.points, expected);
  // The temperatures 21 and 23 of the two points average to 22.
  EXPECT_EQ(imported.report.meanTemperature, 22.0f);
}

TEST(WorkbookImport, AWorkbookThatCannotBeReadIsRefusedWithTheReason) {
  const std::string good = workbookExport(volmerRun(20, 2, 25, 5));
  // The workbook is taken as pairs of part name and content, so that a part can be damaged before
  // zipping: the zip file stays readable and only the XML inside is broken.
  std::vector<std::pair<std::string, std::string>> brokenSheet =
      workbookParts({{"Data", {{shared("t"), shared("A")}, {number("1"), number("2")}}}});
  for (auto& [name, content] : brokenSheet) {
    if (name == "xl/worksheets/sheet1.xml") content = content.substr(0, content.size() / 2);
  }
  // Here the sheet loses just its last 20 bytes, behind the points. The reader can come upon the
  // damage after it has read all of them and must still refuse the workbook.
  std::vector<std::pair<std::string, std::string>> brokenAfterPoints =
      workbookParts(workbookSheets(volmerRun(20, 2, 25, 5)));
  for (auto& [name, content] : brokenAfterPoints) {
    if (name == "xl/worksheets/sheet2.xml") content.resize(content.size() - 20);
  }
  std::vector<std::pair<std::string, std::string>> noWorkbook = brokenSheet;
  // The copy still has its damaged sheet; the missing workbook part must be the reason given all
  // the same.
  std::erase_if(noWorkbook, [](const auto& part) { return part.first == "xl/workbook.xml"; });
  // Halving the whole file removes the zip directory, which stands at its end, so that case fails
  // as a zip and not as a damaged part. The encrypted case is eight leading bytes filled up with
  // 504 zeros to 512. The last three are sound workbooks whose tables cannot be used.
  const struct {
    const char* name;
    std::string bytes;
    const char* refusal;
  } cases[] = {
      {"a text", "t,A\n1,2\n", "not a workbook: damaged or not a zip file"},
      {"cut short", good.substr(0, good.size() / 2), "not a workbook: damaged or not a zip file"},
      {"encrypted", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0'),
       "encrypted workbook or old .xls: not read"},
      {"no workbook part", zipBytes(noWorkbook), "not a workbook: no xl/workbook.xml"},
      {"a sheet cut short", zipBytes(brokenSheet), "damaged workbook: a part cannot be read"},
      {"cut after its points", zipBytes(brokenAfterPoints, true),
       "damaged workbook: a part cannot be read"},
      {"titles over text",
       workbookBytes({{"Data", {{shared("t"), shared("A")}, {shared("one"), shared("two")}}}}),
       "no worksheet of titled numeric columns"},
      {"one title", workbookBytes({{"Data", {{shared("t")}, {number("1"), number("2")}}}}),
       "no worksheet of titled numeric columns"},
      {"unknown titles",
       workbookBytes({{"Data", {{shared("U"), shared("I")}, {number("1"), number("2")}}}}),
       "no known columns: U, I"},
  };
  for (const auto& c : cases) {
    const Imported imported = importOf(c.bytes);
    // "read" stands in for a missing refusal, so a workbook accepted by mistake fails with a
    // readable comparison.
    EXPECT_EQ(imported.report.refusal.value_or("read"), c.refusal) << c.name;
    // The report must count no points after a refusal, not even for the sheet that is cut only
    // after them.
    EXPECT_EQ(imported.report.points, 0u) << c.name;
  }
}

}  // namespace
