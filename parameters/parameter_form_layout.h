#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "curve/curve.h"
#include "curve/curve_kind.h"
#include "curve/experiment_header.h"

namespace parameters {

// The parameter form of a curve as data: its groups in list order, each with its place, its
// sizes and its fields in order, for each kind of curve. The parameter window is built from
// it, and whoever needs the form's labels or the texts a fresh form shows (the survey) reads
// them here.

// The form's labels (code page 437: ° is F8h, ² FDh, Π 14h), for whoever reads a field by
// its label.
namespace labels {
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kMolarMass = "M";
inline constexpr std::string_view kCompose = "compose";
inline constexpr std::string_view kConcentr = "Concentr";
inline constexpr std::string_view kAirTemperature =
    "air, \xF8"
    "C";
inline constexpr std::string_view kSubphaseTemperature =
    "subphase, \xF8"
    "C";
inline constexpr std::string_view kSolvent = "solvent";
inline constexpr std::string_view kConcentration = "Cv,mg/ml";
inline constexpr std::string_view kData = "data";
inline constexpr std::string_view kSolutionVolume = "V, ml";
inline constexpr std::string_view kNote = "Note";
inline constexpr std::string_view kSpreadVolume = "v1, mkl";
inline constexpr std::string_view kLargestArea = "Ai, A\xFD";
inline constexpr std::string_view kEvaporationTime = "T evap, min";
inline constexpr std::string_view kRelaxationTime = "Trelax, sec";
inline constexpr std::string_view kBarrierSpeed = "V bar, cm/min";
inline constexpr std::string_view kMolecularSpeed = "V, A\xFD/(mol*min)";
inline constexpr std::string_view kDepositionPressure = "\x14 dep, mN/m";
inline constexpr std::string_view kProcessTime = "Process time";
inline constexpr std::string_view kApod = "Apod,A\xFD";
inline constexpr std::string_view kStartTime = "Start time";
inline constexpr std::string_view kDay = "day";
inline constexpr std::string_view kMonth = "month";
inline constexpr std::string_view kYear = "year";
inline constexpr std::string_view kSubstrateName = "Name";
inline constexpr std::string_view kSubstrateSize = "S, cm\xFD";
inline constexpr std::string_view kPrepare = "Prepare";
inline constexpr std::string_view kAngle = "Angle";
inline constexpr std::string_view kSubstrateNote = "note";
inline constexpr std::string_view kCommentary = ">";
}  // namespace labels

// Where a field's first text comes from.
enum class FieldSource : char {
  text = 't',          // one of the file's texts
  number = 'n',        // a header value, formatted by the group's rule
  largestArea = 'a',   // the curve's largest A
  zero = '0',          // the number 0
  processClock = 'p',  // processTime written as hh:mm:ss
  startClock = 's',    // startTime written as hh:mm:ss
};

struct FormField {
  std::string_view label;
  FieldSource source = FieldSource::zero;
  // For FieldSource::number.
  float curve::ExperimentHeader::*number = nullptr;
  // For FieldSource::text: the text's number, from 0 (curve::kCommonTexts and on are the
  // "Substrate" texts).
  std::size_t text = 0;
};

struct FormGroup {
  std::string_view title;
  int x = 0;
  int y = 0;
  int labelChars = 0;
  int valueChars = 0;
  int decimals = 0;
  std::vector<FormField> fields;

  // The size a FieldGroup of unit 1 with these fields takes.
  int width() const;
  int height() const;
  int bottom() const { return y + height(); }
};

// The groups of the form of a curve of that kind (ISO, DPS, P_T or HYS; a text import has
// become ISO or DPS): "Substance", "Subphase", "Temperature", "Solution", "MonoLayer
// Dealing", "Compress MonoLayer" (for DPS "Deposition MonoLayer"), for DPS "Substrate", and
// "Comentary" last.
std::vector<FormGroup> parameterFormLayout(curve::CurveKind kind);

// The kind whose form a curve gets: told by the extension of its fileName.
curve::CurveKind formKindOf(const curve::Curve& curve);

// What a field is filled from.
struct FormSource {
  const curve::ExperimentHeader& header;
  const std::array<std::string, curve::kAllTexts>& texts;
  float largestArea = 0;
};

// The text a freshly built form shows in that field of that group.
std::string initialFieldText(const FormGroup& group, const FormField& field,
                             const FormSource& source);

// The "Comentary" group's index in every layout: always the last.
inline std::size_t commentaryGroup(const std::vector<FormGroup>& groups) {
  return groups.size() - 1;
}

}  // namespace parameters
