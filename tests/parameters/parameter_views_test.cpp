// The three views of a record's parameters agree: the form built when the curve is read, the
// file dialog's preview of the file's bytes, and `lbtrough info`.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "documents/curve_panels.h"
#include "filedialog/preview.h"
#include "files/curve_reader.h"
#include "files/file_store.h"
#include "files/info_command.h"
#include "files/number_text.h"
#include "graph/curve_screen.h"
#include "parameters/parameter_window.h"
#include "tests/parameters/parameter_form_fixture.h"

namespace parameters {
namespace {

// One sample file with its kind. The kind tells the preview how to parse the bytes and decides
// which extra checks run: a DPS file gets all of them, an ISO file has no deposition pressure to
// compare.
struct SampleCase {
  std::string name;
  std::string file;
  curve::CurveKind kind;
};

// googletest prints the parameter of a failing case through this operator, so the report names the
// sample file.
std::ostream& operator<<(std::ostream& out, const SampleCase& c) {
  return out << c.file;
}

// A single as info writes it in its JSON, with the comma after it: 284.48, or 30.0,
std::string shortest(float value) {
  // Without a precision, to_chars writes the fewest digits that read back as the same float, which
  // fits easily in 32 characters.
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  std::string written = error == std::errc() ? std::string(text, end) : std::string();
  // A whole number such as 30 comes out without a point and gets ".0"; 284.48 and exponent forms
  // such as 1e-05 are left as they are.
  if (written.find_first_of(".e") == std::string::npos) written += ".0";
  // The comma closes the number, so a search for 284.4 cannot succeed on the beginning of 284.48.
  return written + ",";
}

class ParameterViews : public parameters_test::ParameterFormTest,
                       public ::testing::WithParamInterface<SampleCase> {
 protected:
  std::string path() const {
    return (std::filesystem::path(LBTROUGH_SAMPLES) / GetParam().file).string();
  }
  // Builds the form's view of the sample. The window has to exist before the request, which copies
  // its two quantities, and the panels are built after the read so that they show what was read. A
  // failed read is reported with EXPECT, because ASSERT cannot be used in a function that returns
  // a value.
  curve::Curve& load() {
    graph::session().currentPath = path();
    curve::Curve& c = graph::newWindowWithCurve();
    files::CurveReadRequest request;
    request.path = path();
    request.xQuantity = graph::currentWindow()->xQuantity;
    request.yQuantity = graph::currentWindow()->yQuantity;
    files::HostFileStore store;
    EXPECT_EQ(files::readCurveData(c, request, store), std::nullopt);
    documents::buildCurvePanels(c);
    return c;
  }
  // Finds a form field by its label. A missing label fails the test and yields an empty text
  // instead of dereferencing null, so the remaining comparisons still run.
  std::string formText(curve::Curve& c, const std::string& label) {
    ui::EditField* f = parameters::parameterWindowOf(c)->field(label);
    EXPECT_NE(f, nullptr) << label;
    return f == nullptr ? std::string() : f->valueText;
  }
};

TEST_P(ParameterViews, ShowTheSameValues) {
  curve::Curve& c = load();
  std::ifstream in(path(), std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  // The preview gets the raw bytes, not the curve loaded above, so the two views reach their
  // values separately.
  const std::optional<filedialog::PreviewTexts> preview =
      filedialog::previewTexts(bytes, GetParam().kind);
  ASSERT_TRUE(preview);
  std::ostringstream json;
  std::ostringstream errors;
  ASSERT_EQ(files::runInfoCommand({path()}, json, errors), 0) << errors.str();

  const auto number = [](const std::string& text) { return files::readNumber(text); };
  // Texts: the preview cuts them to its boxes.
  EXPECT_EQ((*preview)[0].rfind(formText(c, "name"), 0), 0u) << (*preview)[0];
  EXPECT_EQ((*preview)[1], formText(c, "solvent").substr(0, 19));
  EXPECT_EQ((*preview)[3], formText(c, "data").substr(0, 10));
  EXPECT_EQ((*preview)[10], formText(c, ">").substr(0, 44));
  // Numbers: each view has its own decimals.
  struct Number {
    // Ties one quantity's three places together: its index in the preview, its label in the form
    // and its key in the JSON. The tolerance covers the digits the preview rounds away.
    std::size_t box;
    const char* label;
    const char* field;
    float tolerance;
  };
  for (const Number& n :
       {Number{2, "Cv,mg/ml", "concentration", 1e-5f}, Number{4, "v1, mkl", "spreadVolume", 1e-4f},
        Number{5, "T evap, min", "evaporationTime", 0.01f},
        Number{6, "V bar, cm/min", "barrierSpeed", 1e-3f}}) {
    SCOPED_TRACE(n.label);
    // The form's number is the reference for both others: the preview may differ by the tolerance,
    // while the JSON must contain exactly this float's shortest text.
    const float shown = number(formText(c, n.label));
    EXPECT_NEAR(number((*preview)[n.box]), shown, n.tolerance);
    EXPECT_NE(json.str().find(std::string("\"") + n.field + "\": " + shortest(shown)),
              std::string::npos);
  }
  const float mass = number(formText(c, "M"));
  EXPECT_NE(json.str().find("\"molarMass\": " + shortest(mass)), std::string::npos);
  if (GetParam().kind != curve::CurveKind::ISO) {
    // The space after \x14 ends the hex escape; a hex digit directly behind it would be taken into
    // the character.
    const float pdep = number(formText(c, "\x14 dep, mN/m"));
    EXPECT_NEAR(number((*preview)[7]), pdep, 0.01f);
    EXPECT_NE(json.str().find("\"depositionPressure\": " + shortest(pdep)), std::string::npos);
  }
  if (GetParam().kind == curve::CurveKind::DPS) {
    EXPECT_EQ((*preview)[8], formText(c, "Name").substr(0, 9));
    EXPECT_NEAR(number((*preview)[9]), number(formText(c, "S, cm\xFD")), 0.01f);
  }
  // The texts info prints are the ones the form holds.
  EXPECT_EQ(c.texts, parameters::parameterWindowOf(c)->fileTexts());
}

// The lambda makes each case's name the test's suffix. googletest allows no dots there, so the
// file names could not serve.
INSTANTIATE_TEST_SUITE_P(
    Samples, ParameterViews,
    ::testing::Values(SampleCase{"Isotherm", "STEARIC.ISO", curve::CurveKind::ISO},
                      SampleCase{"Deposition", "DIPS.DPS", curve::CurveKind::DPS},
                      SampleCase{"PressureTime", "RELAX.P_T", curve::CurveKind::P_T},
                      SampleCase{"Hysteresis", "CYCLES.HYS", curve::CurveKind::HYS}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace parameters
