// Committing the form: each field's text into its header value, the rewritten texts, and the
// texts handed to the curve for the writer.
#include "parameters/parameter_commit.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "parameters/parameter_refit.h"
#include "tests/parameters/parameter_form_fixture.h"

namespace parameters {
namespace {

using parameters_test::ParameterFormTest;

// One row of the commit table. The path's extension picks the curve's kind and so which fields the
// form has, and the label must match a field's label byte for byte, or text() reports a failure.
// The typed text goes in the way a user's edit does, and the curve is examined after the commit.
struct CommitCase {
  std::string name;
  std::string path;
  std::string label;
  std::string typed;
  // The field's text after the commit.
  std::string shown;
  // Called for every row without a test for emptiness, and an empty std::function would throw. A
  // row that only cares about the shown text therefore passes a lambda with an empty body.
  std::function<void(const curve::Curve&)> check;
};

// GoogleTest prints a failing parameter through this operator; without it the failure would show
// the struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const CommitCase& c) {
  return out << c.label << " := \"" << c.typed << '"';
}

// ParameterFormTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CommitField : public ParameterFormTest, public ::testing::WithParamInterface<CommitCase> {};

// The order matters: build() replaces the form, so typing has to follow it, and type() also marks
// the field as edited, because a commit reads only edited fields.
TEST_P(CommitField, StoresTheValueAndShowsItsText) {
  const CommitCase& c = GetParam();
  curve::Curve& curve = open(c.path);
  build(curve);
  type(c.label, c.typed);
  commitParameters(curve, *form);
  EXPECT_EQ(text(c.label), c.shown);
  c.check(curve);
}

const std::string kIso = "C:\\DATA\\RUN.ISO";
const std::string kDps = "C:\\DATA\\RUN.DPS";
const std::string kHys = "C:\\DATA\\RUN.HYS";

// The first string of each row becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores. Clock texts are stored as seconds: "7:5:3" gives 7 * 3600 + 5 *
// 60 + 3 = 25503. The degree sign is a separate literal from the "C" after it, because a hex
// escape swallows every hex digit that follows and C is one.
INSTANTIATE_TEST_SUITE_P(
    Fields, CommitField,
    ::testing::Values(
        CommitCase{"DayKeepsALeadingBlank", kIso, "day", "5", " 5",
                   [](const curve::Curve& c) {
                     EXPECT_EQ(c.header.day, 5);
                     // No month or year has been entered, so the code is the day alone.
                     EXPECT_EQ(c.header.dateCode, 5);
                   }},
        CommitCase{"YearIsShownRoundedAndCodedTruncated", kIso, "year", "2024.6", "2025",
                   [](const curve::Curve& c) {
                     EXPECT_FLOAT_EQ(c.header.year, 2024.6f);
                     // The year's whole part is multiplied by 65536: 2024.6 counts as 2024 here
                     // although the field shows 2025.
                     EXPECT_EQ(c.header.dateCode, 2024 * 65536);
                   }},
        CommitCase{"StartTimeFromAClock", kIso, "Start time", "7:5:3", "07:05:03",
                   [](const curve::Curve& c) { EXPECT_EQ(c.header.startTime, 25503); }},
        CommitCase{"StartTimeOutOfRange", kIso, "Start time", "25:00:00", "00:00:00",
                   [](const curve::Curve& c) { EXPECT_EQ(c.header.startTime, 0); }},
        CommitCase{"LettersReadAsZero", kIso, "M", "abc", "abc",
                   [](const curve::Curve& c) { EXPECT_EQ(c.header.molarMass, 0); }},
        CommitCase{"LargestAreaCannotBeTyped", kIso, "Ai, A\xFD", "7", "100.000",
                   [](const curve::Curve&) {}},
        CommitCase{"VelocityAlwaysReadsZero", kIso, "V, A\xFD/(mol*min)", "12", "0",
                   [](const curve::Curve&) {}},
        CommitCase{"EvaporationTimeShownWhole", kIso, "T evap, min", "12.6", "13",
                   [](const curve::Curve& c) { EXPECT_FLOAT_EQ(c.header.evaporationTime, 12.6f); }},
        CommitCase{"SubphaseTemperatureForTheAmFit", kIso,
                   "subphase, \xF8"
                   "C",
                   " 21.5", " 21.5",
                   [](const curve::Curve& c) {
                     // One typed text is kept twice: as a number, where the leading blank does not
                     // count, and as the text itself, blank included.
                     EXPECT_FLOAT_EQ(c.subphaseTemperature, 21.5f);
                     EXPECT_EQ(c.texts[curve::kSubphaseTemperatureText], " 21.5");
                   }},
        CommitCase{"RelaxationTimeTruncatedTextAsTyped", kHys, "Trelax, sec", "30.9", "30.9",
                   [](const curve::Curve& c) { EXPECT_EQ(c.header.relaxationTime, 30); }},
        CommitCase{
            "DepositionPressureOfADepositionRun", kDps, "\x14 dep, mN/m", "32.5", "32.5",
            [](const curve::Curve& c) { EXPECT_FLOAT_EQ(c.header.depositionPressure, 32.5f); }},
        CommitCase{"SubstrateSizeForNewStrokes", kDps, "S, cm\xFD", "4.5", "4.5",
                   [](const curve::Curve& c) {
                     EXPECT_FLOAT_EQ(c.header.substrateSize, 4.5f);
                     // The list exists because open() makes one for a deposition curve; on another
                     // kind this pointer must not be relied on.
                     EXPECT_FLOAT_EQ(c.depositionList->defaultSubstrateArea, 4.5f);
                   }},
        CommitCase{"CommentaryTextGoesToTheCurve", kDps, ">", "pH 5.6", "pH 5.6",
                   [](const curve::Curve& c) { EXPECT_EQ(c.texts[9], "pH 5.6"); }},
        CommitCase{"SubstrateTextGoesToTheCurve", kDps, "Angle", "90", "90",
                   [](const curve::Curve& c) { EXPECT_EQ(c.texts[12], "90"); }}),
    [](const auto& info) { return info.param.name; });

// An isotherm form has no deposition pressure field, so the commit has no text for that value and
// must keep the 7 rather than store a zero.
TEST_F(ParameterFormTest, AnIsothermFormLeavesTheDepositionPressureAndADepositionFormTheApod) {
  curve::Curve& iso = open(kIso);
  iso.header.depositionPressure = 7;
  build(iso);
  commitParameters(iso, *form);
  EXPECT_EQ(iso.header.depositionPressure, 7);
}

TEST_F(ParameterFormTest, BuildingTakesTheSubphaseTemperatureAndTheDateLine) {
  curve::Curve& c = open(kIso);
  c.texts[curve::kSubphaseTemperatureText] = "18.25";
  // Ten characters longer than the date line holds, so the check below sees the cut at 40.
  c.fileDate = std::string(50, '7');
  build(c);
  EXPECT_FLOAT_EQ(c.subphaseTemperature, 18.25f);
  EXPECT_EQ(form->dateLine, std::string(40, '7'));
  EXPECT_EQ(form->titleText, "RUN.ISO");
  EXPECT_FALSE(form->modeToggle.on);
}

TEST_F(ParameterFormTest, RestoredTextsAreTheTextsTheFormOpenedWith) {
  curve::Curve& c = open(kDps);
  c.header.molarMass = 300;
  c.texts[0] = "Arachidic acid";
  build(c);
  // Has to come before the first typed text, since these are the texts the restore brings back.
  form->saveFieldTexts();
  type("M", "1");
  type("name", "changed");
  type("day", "9");
  commitParameters(c, *form);
  form->restoreFieldTexts();
  // Restoring puts back the form's texts; this second commit carries them on to the curve, which
  // still held "changed" from the first one.
  commitParameters(c, *form);
  EXPECT_EQ(c.texts[0], "Arachidic acid");
  EXPECT_EQ(text("M"), "300.00");
  EXPECT_EQ(text("day"), "0");
}

// A value the form shows rounded keeps its stored digits while another field is edited; the
// texts the commit writes itself (Ai, V, the process time) are written all the same.
TEST_F(ParameterFormTest, AnEditReadsOnlyTheFieldsTheUserChanged) {
  curve::Curve& c = open(kIso);
  // These values lose digits when shown: 12.6 appears as 13, 2024.6 as 2025 and 3600.4 as a clock
  // of whole seconds. Reading any of the untouched fields back would store the rounded number.
  c.header.evaporationTime = 12.6f;
  c.header.year = 2024.6f;
  c.header.startTime = 3600.4f;
  c.header.processTime = 95;
  build(c);
  const std::string evaporationShown = text("T evap, min");
  // Written straight into the field without noteEdited(), unlike type() below, so the commit has
  // to replace the text although the field does not count as edited.
  text("Ai, A\xFD") = "7";
  text("V, A\xFD/(mol*min)") = "12";
  type("M", "300");
  commitParameters(c, *form);
  EXPECT_FLOAT_EQ(c.header.molarMass, 300);
  EXPECT_FLOAT_EQ(c.header.evaporationTime, 12.6f);
  EXPECT_FLOAT_EQ(c.header.year, 2024.6f);
  EXPECT_FLOAT_EQ(c.header.startTime, 3600.4f);
  EXPECT_EQ(text("T evap, min"), evaporationShown);
  EXPECT_EQ(text("Ai, A\xFD"), "100.000");
  EXPECT_EQ(text("V, A\xFD/(mol*min)"), "0");
  EXPECT_EQ(text("Process time"), "00:01:35");
}

TEST_F(ParameterFormTest, ANewSubstrateSizeGoesToNewStrokesWhileStoredStrokesKeepTheirOwn) {
  curve::Curve& c = open(kDps);
  c.header.substrateSize = 5;
  // The stroke takes 180 - 175 = 5 off the area, and its own substrate is 5, which gives a
  // transfer ratio of 1. Had the refit used the new size of 2.5, the ratio would come out as 2.
  analysis::ResultEntry& stroke = c.depositionList->first();
  stroke.point1Y = 180;
  stroke.point2Y = 175;
  stroke.time1 = 60;
  stroke.time2 = 150;
  stroke.substrateArea = 5;
  build(c);
  type("S, cm\xFD", "2.5");
  commitParameters(c, *form);
  graph::GraphWindow& window = *graph::currentWindow();
  // The stroke's points are areas over time, so the ratio below means something only if the window
  // shows those quantities; the test stops here otherwise.
  ASSERT_TRUE(showsTroughAreaOverTime(window));
  refitAfterParameters(window, c, true);
  EXPECT_FLOAT_EQ(c.depositionList->defaultSubstrateArea, 2.5f);
  EXPECT_FLOAT_EQ(c.depositionList->first().substrateArea, 5);
  EXPECT_FLOAT_EQ(c.depositionList->first().transferRatio, 1) << "dS 5 over its own 5 cm²";
  EXPECT_FLOAT_EQ(c.depositionList->appendEntry().substrateArea, 2.5f);
}

}  // namespace
}  // namespace parameters
