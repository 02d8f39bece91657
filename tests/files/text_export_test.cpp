// The import of text exports as a whole: every layout gives the points of the program's own
// layout, the lines passed over are counted, and files it cannot read are refused.
#include <gtest/gtest.h>

#include "files/text_export.h"
#include "tests/support/text_exports.h"

namespace {

using curve::PointValues;
using test_support::ExportRun;

// The import hands its points to a callback and returns only a report, so both are kept together
// here; the points stand in the order they were delivered.
struct Imported {
  files::TextImportReport report;
  std::vector<PointValues> points;
};

// The callback runs while the text is being read, so points delivered before a refusal would still
// show up in the result.
Imported importOf(const std::string& text) {
  Imported imported;
  imported.report =
      files::importTextPoints(text, [&](const PointValues& p) { imported.points.push_back(p); });
  return imported;
}

// Besides the maker, each entry holds what the report must say of that layout: how many lines were
// passed over and whether the columns were found by their titles.
struct Layout {
  const char* name;
  std::string (*make)(const ExportRun&);
  std::size_t passedOver;
  bool byTitles;
};

// Wraps instrumentExport, which also takes a second argument: a function pointer carries no
// default arguments, so the table needs a function of the run alone.
std::string instrument(const ExportRun& run) {
  return test_support::instrumentExport(run);
}

const Layout kLayouts[] = {
    {"instrument export", instrument, 0, true},
    {"CSV", test_support::csvExport, 0, true},
    {"numpy", test_support::numpyExport, 0, true},
    {"titled with a trailer", test_support::titledWithTrailer, 1, true},
};

// Works in two steps: the hand-made file is checked against the run itself, then each other layout
// against the hand-made file's points. A layout must therefore keep enough digits to give the very
// same singles.
TEST(TextExport, EveryLayoutGivesThePointsOfTheHandMadeFile) {
  const ExportRun run = test_support::volmerRun(20, 2, 25, 60);
  const Imported handMade = importOf(test_support::handMadeFile(run));
  // Has to stop the test on a mismatch, because the loop below indexes both lists by the run's
  // size.
  ASSERT_EQ(handMade.points.size(), run.points.size());
  EXPECT_FALSE(handMade.report.byTitles);
  for (std::size_t i = 0; i < run.points.size(); ++i) {
    const test_support::ExportPoint& p = run.points[i];
    // PointValues is filled in the order area, pressure, time, trough area, temperature, which is
    // not the column order of the plain layout.
    const PointValues expected{static_cast<float>(p.area), static_cast<float>(p.pressure),
                               static_cast<float>(p.time), static_cast<float>(p.troughArea),
                               static_cast<float>(p.temperature)};
    ASSERT_EQ(handMade.points[i], expected) << i;
  }
  for (const Layout& layout : kLayouts) {
    const Imported imported = importOf(layout.make(run));
    EXPECT_FALSE(imported.report.refusal) << layout.name;
    EXPECT_EQ(imported.report.byTitles, layout.byTitles) << layout.name;
    EXPECT_EQ(imported.report.passedOver, layout.passedOver) << layout.name;
    EXPECT_EQ(imported.points, handMade.points) << layout.name;
    // The mean is optional; the assertion keeps the next line from dereferencing an empty one.
    ASSERT_TRUE(imported.report.meanTemperature) << layout.name;
    EXPECT_FLOAT_EQ(*imported.report.meanTemperature, 25) << layout.name;
  }
}

TEST(TextExport, TheInstrumentHeaderBlockIsRead) {
  const ExportRun run = test_support::volmerRun(20, 2, 25, 10);
  const files::TextImportReport report = importOf(test_support::instrumentExport(run)).report;
  EXPECT_EQ(report.header.name, "Stearic acid");
  EXPECT_EQ(report.header.subphase, "Milli-Q water");
  EXPECT_EQ(report.header.day, 14);
  EXPECT_EQ(report.header.year, 2025);
  EXPECT_EQ(report.header.subphaseTemperature, 25);
  // The f suffix matters: 284.48 has no exact binary form, so a double literal would differ from
  // the stored single. 0.5 and the whole numbers compare exactly either way.
  EXPECT_EQ(report.header.molarMass, 284.48f);
  EXPECT_EQ(report.header.concentration, 0.5f);
  EXPECT_EQ(report.header.spreadVolume, 20);
  EXPECT_EQ(report.titles.size(), 11u);
  EXPECT_TRUE(files::importNotices(report, true).empty());
}

// The second argument, false, leaves the area per molecule out of the export, so A has to come
// from S together with the M, Cv and v1 of the header block.
TEST(TextExport, WithoutAreaPerMoleculeAIsComputedFromTheTroughArea) {
  const ExportRun run = test_support::volmerRun(20, 2, 25, 10);
  const Imported imported = importOf(test_support::instrumentExport(run, false));
  ASSERT_EQ(imported.points.size(), run.points.size());
  EXPECT_TRUE(imported.report.areaFromTroughArea);
  for (std::size_t i = 0; i < run.points.size(); ++i) {
    // S was written with three decimals, so A comes back to about 1e-5 of what it was.
    EXPECT_NEAR(imported.points[i].area, run.points[i].area, run.points[i].area * 1e-5) << i;
  }
  // A computed area counts as an area: no notice about A being 0 may appear.
  EXPECT_TRUE(files::importNotices(imported.report, true).empty());
  // 1 cm² shared by the molecules of 1 µl of 1 mg/ml of M = 1000 g/mol: 1e-9 mol.
  EXPECT_NEAR(files::areaPerMolecule(1, 1000, 1, 1), 1e16 / (1e-9 * 6.02214076e23), 1e-9);
}

// The literal below is split after \xF8 because a hex escape takes in all hex digits that follow,
// and the C of the unit is one.
TEST(TextExport, TheNoticeSaysWhyAQuantityStaysZero) {
  // Code page 437, as the notices are shown.
  const std::string noTemperature =
      "no temperature in the file: n uses 0 \xF8"
      "C until one is entered in Edit";
  // Only what is really lacking is named: with MW and Volume in the header, just Cv is missing. A
  // temperature column holding 0 still counts as a temperature, and a subphase temperature in the
  // header does too, but an air temperature does not. In the fourth case "end" is counted and the
  // empty line is not.
  const struct {
    const char* text;
    std::vector<std::string> notices;
  } cases[] = {
      {"Time\tS\tPressure\tT\n1\t100\t5\t20\n",
       {"A is 0: no area per molecule, and no M, Cv, v1 to get it from S"}},
      {"MW : 300\nVolume : 10\nTemperature : 20 \u00B0C\nTime\tS\tPressure\n1\t100\t5\n",
       {"A is 0: no area per molecule, and no Cv to get it from S"}},
      {"t\tPi\tT[K]\n1\t5\t293\n", {"A is 0: the file has no column of area"}},
      {"t\tA\tT\n1\t5\t0\nend\n\n",
       {"1 line without a point was passed over",
        "Pressure is 0: the file has no column of surface pressure"}},
      {"t\tA\tPi\n1\t50\t5\n", {noTemperature}},
      {"Air temperature : 22\nt\tA\tPi\n1\t50\t5\n", {noTemperature}},
      {"Subphase temperature : 22\nt\tA\tPi\n1\t50\t5\n", {}},
  };
  for (const auto& c : cases) {
    // The lists are compared whole, so the order of the notices is checked as well as their
    // wording.
    EXPECT_EQ(files::importNotices(importOf(c.text).report, true), c.notices) << c.text;
  }
  // The same text gives the temperature notice in the table above; here the third argument
  // suppresses it.
  EXPECT_TRUE(files::importNotices(importOf("t\tA\tPi\n1\t50\t5\n").report, true, true).empty())
      << "a temperature given for the file says nothing";
  EXPECT_TRUE(files::importNotices(importOf("t\tS\n1\t100\n").report, false).empty())
      << "a deposition run needs no A, pressure or temperature";
}

// Untitled columns are taken as time, trough area, area, pressure, temperature. The first line
// thus becomes area 95.3, pressure 1.25, time 0.5, trough area 120 and temperature 21, with
// decimal commas read like points.
TEST(TextExport, ThePlainLayoutReadsAsBefore) {
  const Imported imported = importOf(
      "0.5\t120\t95,3\t1,25\t21\r\n"
      "1\t2\t\t4\t5\r\n"      // an empty field is 0
      "\r\n"                  // empty lines are passed over silently
      "1\t2\t3\t4\r\n"        // too few fields
      "note\r\n"              // no numbers
      "abc\t2\t3\t4\t5\r\n"   // a field that is not a number
      "1\t2\t3\t4\t5\t6\r\n"  // more fields than five: the rest is ignored
      "7 \t 8\t9\t10\t11");   // blanks around the numbers; no line end
  EXPECT_EQ(
      imported.points,
      (std::vector<PointValues>{
          {95.3f, 1.25f, 0.5f, 120, 21}, {0, 4, 1, 2, 5}, {3, 4, 1, 2, 5}, {9, 10, 7, 8, 11}}));
  // Counted are the line of four fields, "note" and the line starting with "abc"; the empty line
  // and the one with a sixth field are not.
  EXPECT_EQ(imported.report.passedOver, 3u);
  // The mean covers the accepted points only: 42 / 4 = 10.5, which a single holds exactly.
  EXPECT_EQ(imported.report.meanTemperature, (21.0f + 5 + 5 + 11) / 4);
}

// The last text mixes all three line ends, so the end has to be recognised line by line and not
// once for the file. Quantities without a column stay 0.
TEST(TextExport, LinesEndInCrLfLfOrCr) {
  for (const char* text : {"t\tPi\r\n1\t2\r\n3\t4\r\n", "t\tPi\n1\t2\n3\t4", "t\tPi\r1\t2\r3\t4\r",
                           "t\tPi\r\n1\t2\r3\t4\n"}) {
    const Imported imported = importOf(text);
    EXPECT_EQ(imported.points, (std::vector<PointValues>{{0, 2, 1, 0, 0}, {0, 4, 3, 0, 0}}))
        << text;
    EXPECT_EQ(imported.report.passedOver, 0u) << text;
  }
}

// DOS editors and COPY CON end a text file with Ctrl+Z, which DOS text reading takes as the
// end of the file, right after the last number or on a line of its own.
TEST(TextExport, ADosEndOfTextMarkEndsTheFile) {
  // In the first text the mark touches the 10 and must not spoil that number, or the second point
  // would be lost. In the last one everything after the first mark is ignored; otherwise "garbage"
  // would count as a line passed over.
  for (const char* text :
       {"1\t2\t3\t4\t5\r\n6\t7\t8\t9\t10\x1A", "1\t2\t3\t4\t5\r\n6\t7\t8\t9\t10\r\n\x1A",
        "1\t2\t3\t4\t5\r\n6\t7\t8\t9\t10\r\n\x1A\x1A\x1A\x1A garbage\r\n"}) {
    const Imported imported = importOf(text);
    EXPECT_EQ(imported.points, (std::vector<PointValues>{{3, 4, 1, 2, 5}, {8, 9, 6, 7, 10}}))
        << text;
    EXPECT_EQ(imported.report.passedOver, 0u) << text;
  }
}

// Instruments and numeric tools write NaN where a probe gave no value: it costs only the
// points whose read columns lack a value.
TEST(TextExport, AMissingValueCostsOnlyThePointsThatNeedIt) {
  // What matters is whether the column is used: NaN under pH costs nothing, nan under A costs its
  // point. In the plain layout -inf as the fifth field drops the line, while -nan as a sixth field
  // is ignored with the rest of the surplus.
  const struct {
    const char* name;
    const char* text;
    std::vector<PointValues> points;
    std::size_t passedOver;
  } cases[] = {
      {"in a column not read",
       "t[s]\tMma\tP1\tpH\r\n0\t100\t1\tNaN\r\n1\t90\t2\tNaN\r\n",
       {{100, 1, 0, 0, 0}, {90, 2, 1, 0, 0}},
       0},
      {"in a column read",
       "t A Pi\n0 100 1\n1 nan 2\n2 80 3\n",
       {{100, 1, 0, 0, 0}, {80, 3, 2, 0, 0}},
       1},
      {"in the plain layout", "0\t1\t2\t3\t-inf\n4\t5\t6\t7\t8\t-nan\n", {{6, 7, 4, 5, 8}}, 1},
  };
  for (const auto& c : cases) {
    const Imported imported = importOf(c.text);
    EXPECT_FALSE(imported.report.refusal) << c.name;
    EXPECT_EQ(imported.points, c.points) << c.name;
    EXPECT_EQ(imported.report.passedOver, c.passedOver) << c.name;
  }
}

// Unknown titles refuse a file only when the plain layout does not fit either. Five numeric
// columns are enough to read it, and the title line is then counted as passed over.
TEST(TextExport, AHeaderLineOfUnknownTitlesBeforeFiveColumnsIsPassedOver) {
  const Imported imported = importOf("c1 c2 c3 c4 c5\n1 2 3 4 5\n");
  EXPECT_FALSE(imported.report.byTitles);
  EXPECT_EQ(imported.report.passedOver, 1u);
  EXPECT_EQ(imported.points, (std::vector<PointValues>{{3, 4, 1, 2, 5}}));
}

// If the mark stayed in the text, "Name" would not be recognised as a header key.
TEST(TextExport, AByteOrderMarkIsNoPartOfTheFirstLine) {
  const Imported imported = importOf("\xEF\xBB\xBFName : X\nt,A,Pi\n1,2,3\n");
  EXPECT_EQ(imported.report.header.name, "X");
  EXPECT_EQ(imported.points, (std::vector<PointValues>{{2, 3, 1, 0, 0}}));
  // Here the mark stands right before a number, which would make the first line unreadable and the
  // count 1. The literal is split because the digit 1 would otherwise join the hex escape.
  EXPECT_EQ(importOf("\xEF\xBB\xBF"
                     "1\t2\t3\t4\t5\n")
                .report.passedOver,
            0u);
}

// "Temperature" could also title a column, and the line stands where titles would. It has to be
// taken as a header value, which also keeps it out of the count.
TEST(TextExport, AHeaderLineRightBeforeThePointsIsNoTitleLine) {
  const Imported imported = importOf("Temperature : 25\n1 2 3 4 5\n");
  EXPECT_FALSE(imported.report.byTitles);
  EXPECT_EQ(imported.report.passedOver, 0u);
  EXPECT_EQ(imported.report.header.subphaseTemperature, 25);
  EXPECT_EQ(imported.points, (std::vector<PointValues>{{3, 4, 1, 2, 5}}));
}

// A known title does not save a file with a single numeric column. In the last case the first
// title is cut after 22 characters and the remaining titles are dropped, which keeps the message
// short.
TEST(TextExport, AFileWithNeitherFiveColumnsNorKnownTitlesIsRefused) {
  const struct {
    const char* text;
    const char* refusal;
  } cases[] = {
      {"Voltage;Current;Power\n1;2;3\n", "no known columns: Voltage, Current, Power"},
      {"1\t2\t3\n4\t5\t6\n", "3 numeric columns and no titles"},
      {"", "no lines of numbers"},
      {"just words\nand more\n", "no lines of numbers"},
      {"Pressure\n1.5\n2\n", "only one numeric column"},
      {"Channel one of the strain gauge amplifier,Channel two of it,Channel three\n1,2,3\n",
       "no known columns: Channel one of the str..."},
  };
  for (const auto& c : cases) {
    const Imported imported = importOf(c.text);
    // Comparing the optional itself makes a file that was accepted fail here, since an empty
    // optional equals no text.
    EXPECT_EQ(imported.report.refusal, c.refusal) << c.text;
    EXPECT_TRUE(imported.points.empty()) << c.text;
  }
}

// 1.5 min are 90 s, 0.25 nm² are 25 Å² and 300 K are 26.85 °C. Tabs separate the fields, so the
// commas are decimal. Only the temperature needs a tolerance, as 273.15 is not exact in binary.
TEST(TextExport, UnitsOfTheTitlesAreTakenToTheProgramsUnits) {
  const Imported imported = importOf(
      "Time [min]\tArea per molecule [nm²]\tSurface pressure [mN/m]\tT [K]\n"
      "1,5\t0,25\t10\t300\n");
  ASSERT_EQ(imported.points.size(), 1u);
  EXPECT_EQ(imported.points[0].time, 90);
  EXPECT_EQ(imported.points[0].area, 25);
  EXPECT_EQ(imported.points[0].pressure, 10);
  EXPECT_FLOAT_EQ(imported.points[0].temperature, 26.85f);
}

TEST(TextExport, TemperaturesBecomeParameterTexts) {
  files::TextImportReport report;
  report.header.airTemperature = 21.5f;
  report.header.subphaseTemperature = 20;
  report.header.name = "Ölsäure";
  report.meanTemperature = 24.987f;
  curve::ExperimentHeader header;
  std::array<std::string, curve::kAllTexts> texts;
  files::applyImportValues(report, header, texts);
  // Each of the two umlauts, two bytes long in UTF-8, becomes a single byte.
  EXPECT_EQ(texts[0], "\x99ls\x84ure") << "code page 437";
  EXPECT_EQ(texts[3], "21.5");
  // The mean 24.987 is rounded to two decimals and takes the place of the header's 20.
  EXPECT_EQ(texts[curve::kSubphaseTemperatureText], "24.99") << "the column's mean wins";
  // A whole number of degrees keeps one decimal.
  EXPECT_EQ(files::temperatureText(25), "25.0");
}

}  // namespace
