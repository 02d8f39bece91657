/*
 * Checks the file names offered when a curve or a survey table is saved. Each save case fills a
 * curve's name, origin and start fields and compares the proposal. A text import is named by hour,
 * minute, month and day, a curve called NoName by day, month, hour and minute, and other curve
 * files keep their own name. The extension comes from the curve's file name.
 */
#include "filedialog/proposed_name.h"

#include <gtest/gtest.h>
#include "tests/support/print_case.h"

namespace filedialog {
namespace {

struct SaveCase {
  const char* what;
  const char* fileName;
  bool fromText;
  float startTime;
  float month;
  float day;
  std::int32_t dateCode;
  const char* proposal;
};

// Packs a date as the header stores it, with month and day in one byte each: 5 March 1997 gives
// 1997 × 65536 + 3 × 256 + 5 = 130876165.
constexpr std::int32_t dateCode(int year, int month, int day) {
  return year * 65536 + month * 256 + day;
}

class ProposedSaveName : public testing::TestWithParam<SaveCase> {};

void PrintTo(const SaveCase& c, std::ostream* os) {
  test_support::printCase(c.what, os);
}

TEST_P(ProposedSaveName, FollowsTheCurve) {
  const SaveCase& c = GetParam();
  curve::Curve curve(c.fileName);
  curve.fromText = c.fromText;
  curve.header.startTime = c.startTime;
  curve.header.month = c.month;
  curve.header.day = c.day;
  curve.header.dateCode = c.dateCode;
  EXPECT_EQ(proposedSaveName(curve), c.proposal);
}

// startTime counts seconds from midnight, and odd seconds are dropped: 13:05:09 on month 3, day 7
// gives 13050307. For NoName, 9:41:30 with the date code of 5 March gives 05030941. A start of
// -1e30 yields 0000, while the month 99 is used as it is.
INSTANTIATE_TEST_SUITE_P(
    Curves, ProposedSaveName,
    testing::Values(SaveCase{"TextImportWithItsStartValues", "D:\\ARACHID.ISO", true, 0, 0, 0, 0,
                             "00000000.ISO"},
                    SaveCase{"TextImportOfADepositionRun", "D:\\ARACHID.DPS", true, 0, 0, 0, 0,
                             "00000000.DPS"},
                    SaveCase{"TextImportAtItsStart", "D:\\ARACHID.ISO", true,
                             13 * 3600 + 5 * 60 + 9, 3, 7, 0, "13050307.ISO"},
                    SaveCase{"NoNameByDateCodeAndStart", "C:\\NoName.ISO", false,
                             9 * 3600 + 41 * 60 + 30, 0, 0, dateCode(1997, 3, 5), "05030941.ISO"},
                    SaveCase{"NoNameAfterTheTenth", "C:\\NoName.DPS", false, 23 * 3600 + 59 * 60, 0,
                             0, dateCode(2024, 12, 31), "31122359.DPS"},
                    SaveCase{"CurveFileKeepsItsName", "D:\\DATA\\STEARIC.ISO", false, 3600, 1, 1, 0,
                             "STEARIC.ISO"},
                    SaveCase{"DamagedStartCountsAsZero", "D:\\ARACHID.ISO", true, -1e30f, 99, 5, 0,
                             "00009905.ISO"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ProposedTableName, IsTheMaskFollowedByScan) {
  EXPECT_EQ(proposedTableName(".ISO"), "ISO_scan.TXT");
  EXPECT_EQ(proposedTableName(".P_T"), "P_T_scan.TXT");
  EXPECT_EQ(proposedTableName(".*"), "all_scan.TXT");
}

}  // namespace
}  // namespace filedialog
