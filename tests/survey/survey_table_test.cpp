#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "survey/survey_table.h"

namespace {

namespace column = survey::column;

// A record's lists can hold 65535 entries, the largest count its 16-bit fields store: the
// title line numbers the columns of every one of them and ends.
TEST(SurveyTitleLine, ReachesTheLargestCountARecordCanStore) {
  survey::ColumnChecks checks;
  checks.set(column::kAx);
  checks.set(column::kPoints);
  survey::ListCounts maxima;
  maxima.ax = 65535;
  maxima.points = 65535;
  const std::string titles = survey::SurveyTable(checks, maxima).titleLine();

  EXPECT_EQ(std::count(titles.begin(), titles.end(), '\t'), 3 * 65535);
  EXPECT_NE(titles.find("\tA65535\tA_point1\t"), std::string::npos);
  EXPECT_TRUE(titles.ends_with("\tA_point65535\tPi_point65535\r\n"));
}

}  // namespace
