#include <gtest/gtest.h>

#include <string>

#include "results/pair_clicks.h"

namespace {

using results::PairClicks;

// A sequence of clicks: 'f' a first point (with the row added when it says so), 's' a second
// point giving a result, 'x' a second point refused.
struct Sequence {
  const char* name;
  bool lastRowHolds;
  std::string clicks;
  std::string rowsAdded;  // one character per first point: '+' added, '.' the current row
  bool leavingRemoves;
};

void PrintTo(const Sequence& c, std::ostream* os) {
  *os << c.name;
}

class PairClicksRun : public testing::TestWithParam<Sequence> {};

TEST_P(PairClicksRun, AddsRowsAndLeavesAsTheClicksSay) {
  const Sequence s = GetParam();
  PairClicks pair(s.lastRowHolds);
  std::string added;
  for (const char c : s.clicks) {
    if (c == 'f') {
      ASSERT_TRUE(pair.expectsFirstPoint());
      added += pair.firstPoint() ? '+' : '.';
    } else {
      ASSERT_FALSE(pair.expectsFirstPoint());
      if (c == 's')
        pair.resultStored();
      else
        pair.pairDiscarded();
    }
  }
  EXPECT_EQ(added, s.rowsAdded);
  EXPECT_EQ(pair.leavingRemovesRow(), s.leavingRemoves);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, PairClicksRun,
    testing::Values(Sequence{"NothingOnAnEmptyRow", false, "", "", true},
                    Sequence{"NothingAfterAResult", true, "", "", false},
                    Sequence{"FirstPairFillsTheEmptyRow", false, "fs", ".", false},
                    Sequence{"SecondPairAppendsARow", false, "fsfs", ".+", false},
                    Sequence{"AResultBeforeStartMeansANewRow", true, "fs", "+", false},
                    Sequence{"OneClickOnlyIsRemoved", true, "f", "+", true},
                    Sequence{"DiscardedPairIsRemovedOnLeaving", true, "fx", "+", true},
                    Sequence{"DiscardedPairsRowTakesTheNextPair", true, "fxfs", "+.", false}),
    [](const testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

}  // namespace
