// A command's output may take a text or workbook name, never a record's.
#include <gtest/gtest.h>

#include "files/output_guard.h"
#include "tests/support/program_run.h"

namespace {

TEST(OutputGuard, RecordNamesAreRefusedAndImportNamesAreNot) {
  test_support::TempFolder folder;
  const files::OutputGuard guard("a table", [](std::string_view) { return true; });
  for (const char* name : {"T.ISO", "t.dps", "T.P_T", "T.HYS"}) {
    EXPECT_TRUE(guard.refusal((folder / name).string())) << name;
  }
  for (const char* name : {"T.TXT", "table.csv", "table.xlsx", "T.TSV"}) {
    EXPECT_FALSE(guard.refusal((folder / name).string())) << name;
  }
}

}  // namespace
