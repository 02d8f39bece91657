// The form's groups by kind: where they stand, how wide they are and which fields they hold.
#include "parameters/parameter_form_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "files/header_formats.h"

namespace parameters {
namespace {

using curve::CurveKind;

// A group's position copied out of the layout as plain values. The defaulted comparison covers all
// four members, so a whole form can be checked with one EXPECT_EQ on a vector, order of groups
// included.
struct Place {
  std::string title;
  int x;
  int y;
  int width;
  bool operator==(const Place&) const = default;
};

// Lets a failed comparison name the group and its position instead of dumping bytes.
std::ostream& operator<<(std::ostream& out, const Place& p) {
  return out << p.title << " at (" << p.x << ", " << p.y << ") width " << p.width;
}

std::vector<Place> placesOf(CurveKind kind) {
  std::vector<Place> places;
  for (const FormGroup& g : parameterFormLayout(kind)) {
    places.push_back({std::string(g.title), g.x, g.y, g.width()});
  }
  return places;
}

// Labels come out group by group in the order the form lists them. Repeated labels are kept, so
// the size of the result is the number of fields.
std::vector<std::string> labelsOf(CurveKind kind) {
  std::vector<std::string> labels;
  for (const FormGroup& g : parameterFormLayout(kind)) {
    for (const FormField& f : g.fields) labels.emplace_back(f.label);
  }
  return labels;
}

// Compares whole labels byte for byte, so the special characters must be written with the same
// codes as in the layout.
bool has(const std::vector<std::string>& labels, const std::string& label) {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// The order is checked as well as the places: other tests here reach a group by its index, and the
// editor's tests click at pixels worked out from the "Compress MonoLayer" group at (415, 35).
TEST(ParameterFormLayout, IsothermGroupsStandWhereTheFormPutsThem) {
  EXPECT_EQ(placesOf(CurveKind::ISO), (std::vector<Place>{{"Substance", 10, 35, 183},
                                                          {"Subphase", 10, 106, 183},
                                                          {"Temperature", 10, 177, 183},
                                                          {"Solution", 215, 35, 183},
                                                          {"MonoLayer Dealing", 215, 175, 183},
                                                          {"Compress MonoLayer", 415, 35, 215},
                                                          {"Comentary", 10, 269, 559}}));
}

TEST(ParameterFormLayout, HysteresisMovesTheCommentaryBelowItsLongerDealingGroup) {
  const std::vector<Place> places = placesOf(CurveKind::HYS);
  // 23 rows lower than the 269 of the isotherm form, which is the height of one field row.
  EXPECT_EQ(places.back(), (Place{"Comentary", 10, 292, 559}));
}

TEST(ParameterFormLayout, DepositionHasTheSubstrateGroupAndItsOwnTitle) {
  const std::vector<Place> places = placesOf(CurveKind::DPS);
  // Stops the test before the indexing below could run past the end of a shorter list.
  ASSERT_EQ(places.size(), 8u);
  EXPECT_EQ(places[5].title, "Deposition MonoLayer");
  EXPECT_EQ(places[6], (Place{"Substrate", 10, 248, 183}));
  EXPECT_EQ(places[7], (Place{"Comentary", 10, 388, 559}));
}

// The counts follow from the flags, starting at 23 for ISO. P_T adds the deposition pressure for
// 24, and HYS adds the relaxation time to that for 25. DPS swaps Apod for the deposition pressure,
// which leaves 23, and has five more fields for 28.
TEST(ParameterFormLayout, KindDecidesTheOptionalFields) {
  struct Expect {
    CurveKind kind;
    bool depositionPressure;
    bool apod;
    bool relaxation;
    std::size_t fields;
  };
  const std::string pdep = "\x14 dep, mN/m";
  const std::string apod = "Apod,A\xFD";
  for (const Expect& e : {Expect{CurveKind::ISO, false, true, false, 23},
                          Expect{CurveKind::DPS, true, false, false, 28},
                          Expect{CurveKind::P_T, true, true, false, 24},
                          Expect{CurveKind::HYS, true, true, true, 25}}) {
    const std::vector<std::string> labels = labelsOf(e.kind);
    // Names the kind in any failure below, since the loop runs the same checks for all four.
    SCOPED_TRACE(std::string(curve::extensionOf(e.kind)));
    EXPECT_EQ(has(labels, pdep), e.depositionPressure);
    EXPECT_EQ(has(labels, apod), e.apod);
    EXPECT_EQ(has(labels, "Trelax, sec"), e.relaxation);
    EXPECT_EQ(labels.size(), e.fields);
  }
}

TEST(ParameterFormLayout, TheDepositionRunGroupListsItsFieldsInOrder) {
  // Index 5 is the "Deposition MonoLayer" group, as the test of the deposition groups' places pins
  // down.
  const std::vector<FormGroup> groups = parameterFormLayout(CurveKind::DPS);
  std::vector<std::string> labels;
  for (const FormField& f : groups[5].fields) labels.emplace_back(f.label);
  EXPECT_EQ(labels,
            (std::vector<std::string>{"V bar, cm/min", "V, A\xFD/(mol*min)", "\x14 dep, mN/m",
                                      "Process time", "Start time", "day", "month", "year"}));
}

// A group writes its numbers in one width and decimals, so the core's table must give each
// header value of a group the group's format; the largest area is written as areaMaximum.
TEST(ParameterFormLayout, EveryNumberFieldHasItsGroupsFormatInTheTable) {
  for (const CurveKind kind : {CurveKind::ISO, CurveKind::DPS, CurveKind::P_T, CurveKind::HYS}) {
    for (const FormGroup& g : parameterFormLayout(kind)) {
      for (const FormField& f : g.fields) {
        const auto member =
            f.source == FieldSource::largestArea ? &curve::ExperimentHeader::areaMaximum : f.number;
        // Fields without a header number, such as the texts, have no format to compare.
        if (member == nullptr) continue;
        const auto format =
            std::find_if(files::kHeaderFormats.begin(), files::kHeaderFormats.end(),
                         [&](const files::HeaderFormat& h) { return h.member == member; });
        // Must stop the test rather than just record a failure, because the next check
        // dereferences the iterator.
        ASSERT_NE(format, files::kHeaderFormats.end()) << f.label;
        EXPECT_EQ(format->form, (files::NumberFormat{g.valueChars, g.decimals}))
            << curve::extensionOf(kind) << " " << f.label;
      }
    }
  }
}

// The sorted indices must be exactly 0, 1, 2 and so on up to the count, so a text with no field
// and a text with two both fail: 0, 1, 1 does not equal 0, 1, 2. A text added to the curve
// therefore needs a field in the layout.
TEST(ParameterFormLayout, EveryFileTextHasOneFieldAndTheSubstrateTextsOnlyInADepositionForm) {
  for (const CurveKind kind : {CurveKind::ISO, CurveKind::DPS, CurveKind::P_T, CurveKind::HYS}) {
    std::vector<std::size_t> texts;
    for (const FormGroup& g : parameterFormLayout(kind)) {
      for (const FormField& f : g.fields) {
        if (f.source == FieldSource::text) texts.push_back(f.text);
      }
    }
    // The form lists texts by group, not by index, so they are sorted before comparing.
    std::sort(texts.begin(), texts.end());
    const std::size_t count = kind == CurveKind::DPS ? curve::kAllTexts : curve::kCommonTexts;
    std::vector<std::size_t> expected(count);
    for (std::size_t i = 0; i < count; ++i) expected[i] = i;
    EXPECT_EQ(texts, expected) << curve::extensionOf(kind);
  }
}

struct InitialCase {
  std::string name;
  std::string label;
  std::string text;
};

std::ostream& operator<<(std::ostream& out, const InitialCase& c) {
  return out << c.label;
}

// Needs no program, window or curve: the initial text is worked out from the layout and a
// FormSource alone.
class InitialFieldText : public ::testing::TestWithParam<InitialCase> {};

// Looks up the field by label and asks for its opening text. The times are seconds: 3725 is 1 *
// 3600 + 2 * 60 + 5, shown as 01:02:05, and 43530 is 12 * 3600 + 5 * 60 + 30, shown as 12:05:30.
TEST_P(InitialFieldText, FollowsTheGroupsRule) {
  curve::ExperimentHeader h;
  h.molarMass = 284.48f;
  h.concentration = 0.5f;
  h.spreadVolume = 50;
  h.day = 5;
  h.year = 2024;
  h.processTime = 3725;
  h.startTime = 43530;
  h.barrierSpeed = 1.5f;
  std::array<std::string, curve::kAllTexts> texts{};
  texts[0] = "Stearic acid";
  texts[4] = "20.5";
  // The last value is the largest area, which the form gets separately from the header; the "Ai"
  // field shows it as 24.50000.
  const FormSource source{h, texts, 24.5f};
  for (const FormGroup& g : parameterFormLayout(CurveKind::ISO)) {
    for (const FormField& f : g.fields) {
      if (f.label == GetParam().label) {
        EXPECT_EQ(initialFieldText(g, f, source), GetParam().text);
        return;
      }
    }
  }
  // Reached only when no field matched, so a misspelt label fails instead of passing unchecked.
  ADD_FAILURE() << "no field " << GetParam().label;
}

// These are opening texts, and a commit may write the same field differently. The day opens as "5"
// but is " 5" once committed, and the always-zero V field goes from "0.000" to "0". Decimals
// belong to the group, so 0.5 and 50 in the same group both get five.
INSTANTIATE_TEST_SUITE_P(IsothermFields, InitialFieldText,
                         ::testing::Values(InitialCase{"Text", "name", "Stearic acid"},
                                           InitialCase{"TwoDecimals", "M", "284.48"},
                                           InitialCase{"SubphaseText",
                                                       "subphase, \xF8"
                                                       "C",
                                                       "20.5"},
                                           InitialCase{"FiveDecimals", "Cv,mg/ml", "0.50000"},
                                           InitialCase{"FirstFieldOfItsGroup", "v1, mkl",
                                                       "50.00000"},
                                           InitialCase{"LargestArea", "Ai, A\xFD", "24.50000"},
                                           InitialCase{"AlwaysZero", "V, A\xFD/(mol*min)", "0.000"},
                                           InitialCase{"ProcessClock", "Process time", "01:02:05"},
                                           InitialCase{"StartClock", "Start time", "12:05:30"},
                                           InitialCase{"WholeDay", "day", "5"},
                                           InitialCase{"WholeYear", "year", "2024"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace parameters
