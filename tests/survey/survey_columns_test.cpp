/*
 * Checks which survey columns a file mask allows, and how a typed column list becomes a set of
 * column numbers. Both helpers below produce such sets, so expectations read as plain numbers and
 * compare with one equality.
 */
#include <gtest/gtest.h>

#include <string>

#include "survey/column_names.h"
#include "survey/survey_columns.h"

namespace {

using survey::ColumnChecks;
namespace column = survey::column;

// The columns a mask greys, as a set of numbers.
ColumnChecks unavailable(const char* mask) {
  // Starts with nothing greyed and marks each column the mask does not offer.
  ColumnChecks grey;
  for (int i = 0; i < survey::kColumnCount; ++i) grey[i] = !survey::columnAvailable(i, mask);
  return grey;
}

ColumnChecks columns(std::initializer_list<int> numbers) {
  ColumnChecks checks;
  for (const int n : numbers) checks.set(static_cast<std::size_t>(n));
  return checks;
}

TEST(SurveyColumns, TheMaskGreysTheColumnsOfOtherKinds) {
  EXPECT_EQ(unavailable(".ISO"), columns({14, 17, 18, 19, 20, 21, 22, 31, 32, 33, 34, 35, 36}));
  EXPECT_EQ(unavailable(".DPS"), columns({14}));
  EXPECT_EQ(unavailable(".*"), columns({}));
  // HYS keeps 14 and 17, which ISO greys, but loses the same substrate and deposition columns.
  EXPECT_EQ(unavailable(".HYS"), columns({18, 19, 20, 21, 22, 31, 32, 33, 34, 35, 36}));
  // The tests are case-sensitive, as the mask bar's captions are upper case.
  EXPECT_EQ(unavailable(".iso"), unavailable(".P_T"));
}

// The mask filters a copy of the ticks, so going back to .* brings the relaxation time back.
TEST(SurveyColumns, ATickSurvivesAMaskThatGreysIt) {
  const ColumnChecks ticked = columns({column::kRelaxationTime, column::kMolarMass});
  EXPECT_EQ(survey::selectedColumns(ticked, ".ISO"), columns({column::kMolarMass}));
  EXPECT_EQ(survey::selectedColumns(ticked, ".*"), ticked);
}

// The literal is split after \xF8 because C is a hex digit and would otherwise be read as part of
// the escape.
TEST(SurveyColumns, EntryTitlesAreThoseOfThePanel) {
  EXPECT_EQ(survey::kColumns[column::kAirTemperature].entryTitle,
            "T air, \xF8"
            "C");
  EXPECT_EQ(survey::kColumns[column::kDepositionPressure].entryTitle, "\x14 dep, mN/m");
  EXPECT_EQ(survey::kColumns[column::kInitialArea].outputTitle, "Ai, A*A");
  EXPECT_EQ(survey::kColumns[column::kTransferRatio].entryTitle, "Kdep");
}

// Titles may contain commas themselves, so "T evap, min,Ax,dp/dA" is three columns and not four.
// Case and surrounding blanks do not matter, and numbers may come in any order.
TEST(ColumnList, NamesTitlesOfBothKindsAndNumbers) {
  const struct {
    const char* list;
    ColumnChecks expected;
  } cases[] = {
      {"Date,M", columns({0, 2})},
      {"T evap, min,Ax,dp/dA", columns({13, 23, 26})},
      {"V, A*A/(mol*min),v1", columns({16, 11})},
      {" kdep , pi_coll ,A_point", columns({36, 27, 28})},
      {"0,36,12", columns({0, 36, 12})},
      {"Points of,n (aggreg. fact.)", columns({28, 30})},
      {"S S, cm2,T relax, s", columns({19, 14})},
  };
  for (const auto& c : cases) {
    std::string unknown;
    const std::optional<ColumnChecks> parsed = survey::parseColumnList(c.list, unknown);
    ASSERT_TRUE(parsed) << c.list << ": " << unknown;
    EXPECT_EQ(*parsed, c.expected) << c.list;
  }
  std::string unknown;
  // Columns are numbered 0 to 36, which makes 37 in all.
  EXPECT_EQ(survey::parseColumnList("all", unknown)->count(), 37u);
}

// 37 is one past the last number. In "M,,Colour, min" the empty piece is not what gets reported.
TEST(ColumnList, AnUnknownNameIsReported) {
  for (const char* list : {"Date,Colour", "37", "M,,Colour, min"}) {
    std::string unknown;
    EXPECT_FALSE(survey::parseColumnList(list, unknown)) << list;
    // Only the first five characters are compared, leaving open how much of the text after the
    // name is reported with it.
    EXPECT_EQ(unknown.substr(0, 5), list == std::string("37") ? "37" : "Colou") << list;
  }
}

}  // namespace
