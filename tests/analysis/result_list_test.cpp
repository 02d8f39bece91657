/*
 * Checks the bookkeeping of a ResultList while entries are appended, inserted and removed:
 * numbering from 1, stroke direction, the current entry and whether results are held. Each test
 * builds its own list, which starts with one entry, so two appends give three. Edits go through
 * the references that first() and appendEntry() return, and the numbers are read back by walking
 * the list.
 */
#include <gtest/gtest.h>

#include "analysis/result_list.h"

namespace {

using analysis::ResultList;

std::vector<int> numbers(ResultList& list) {
  std::vector<int> result;
  for (const auto& entry : list) result.push_back(entry.number);
  return result;
}

TEST(ResultList, NewListHoldsOneEmptyNumberedEntry) {
  ResultList list(12, 4);
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(numbers(list), (std::vector<int>{1}));
  EXPECT_EQ(list.first().point1X, 0);
  EXPECT_FALSE(list.first().upStroke);
  EXPECT_EQ(list.first().marker1.activeColour, 12);
  EXPECT_EQ(list.first().marker2.inactiveColour, 4);
  // Addresses are compared, so current() has to stand on the very entry in the list, not on an
  // equal one.
  EXPECT_EQ(&*list.current(), &list.first());
}

TEST(ResultList, AppendedStrokesAlternateAndTakeTheDefaultSubstrateArea) {
  ResultList list(14, 0);
  list.defaultSubstrateArea = 2.5f;
  list.appendEntry();
  list.appendEntry();
  std::vector<bool> up;
  for (const auto& entry : list) up.push_back(entry.upStroke);
  EXPECT_EQ(up, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(list.last().substrateArea, 2.5f);
  EXPECT_EQ(list.first().substrateArea, 0.0f);  // made before the default was set
  EXPECT_EQ(&*list.current(), &list.last());
  EXPECT_EQ(numbers(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(list.count, 3);
}

TEST(ResultList, InsertedEntryTakesTheOppositeOfTheOneAfterIt) {
  ResultList list(14, 0);
  list.appendEntry();  // entries: down, up
  // The new entry lands before the up stroke and so becomes down. The entry ahead of it is not
  // considered, which leaves two down strokes side by side.
  list.insertEntry(std::next(list.begin()));
  std::vector<bool> up;
  for (const auto& entry : list) up.push_back(entry.upStroke);
  EXPECT_EQ(up, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(numbers(list), (std::vector<int>{1, 2, 3}));
}

TEST(ResultList, RemovingRenumbersAndTheOnlyEntryIsClearedInstead) {
  ResultList list(14, 0);
  list.first().point1X = 5;
  list.appendEntry().point1X = 6;
  list.appendEntry().point1X = 7;
  // Of 5, 6 and 7 the middle goes: the entry with 7 drops from number 3 to 2 and stays current.
  list.removeEntry(std::next(list.begin()));
  EXPECT_EQ(numbers(list), (std::vector<int>{1, 2}));
  EXPECT_EQ(list.last().point1X, 7);
  EXPECT_EQ(&*list.current(), &list.last());
  // This time the current entry itself is removed, so current() has to move to the one that
  // remains.
  list.removeEntry(std::next(list.begin()));
  EXPECT_EQ(&*list.current(), &list.first());
  // The count stays at 1: the point returns to 0, while number 1 and the constructor's marker
  // colour hold.
  list.removeEntry(list.begin());
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(list.first().point1X, 0);
  EXPECT_EQ(list.first().number, 1);
  EXPECT_EQ(list.first().marker1.activeColour, 14);
}

// Any entry given a result makes the list hold results, and removing it (or clearing the only
// entry) takes that away again.
TEST(ResultList, HoldsResultsWhileSomeEntryWasGivenOne) {
  ResultList list(14, 0);
  EXPECT_FALSE(list.holdsResults());
  list.appendEntry().holdsResult = true;
  EXPECT_TRUE(list.holdsResults()) << "an empty first row does not hide the second";
  // The remaining first entry was not flagged, so the answer falls back to false.
  list.removeEntry(std::next(list.begin()));
  EXPECT_FALSE(list.holdsResults());
  list.first().holdsResult = true;
  list.removeEntry(list.begin());
  EXPECT_FALSE(list.holdsResults()) << "the cleared only entry";
}

}  // namespace
