#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "curve/curve_kind.h"
#include "curve/experiment_header.h"

namespace files {

// Where a record of each kind keeps a header field.
enum class HeaderPlace {
  everyKind,      // in the header of every record
  hysteresis,     // in the header of .HYS records
  timeRecords,    // in the header of .P_T and .DPS records
  depositionEnd,  // after the strokes of a .DPS record
};

// What `lbtrough info` prints for a field: the stored value, or for the area extremes what
// the writer stores in their place, the curve's own extremes.
enum class InfoValue { stored, curveAreaMaximum, curveAreaMinimum };

// One field of the experiment header: its name (also its key in `lbtrough info`), the
// member holding it (a single or a 32-bit integer in the file), where records keep it and
// what info prints for it.
struct HeaderField {
  std::string_view name;
  std::variant<float curve::ExperimentHeader::*, std::int32_t curve::ExperimentHeader::*> member;
  HeaderPlace place;
  InfoValue info = InfoValue::stored;
};

// The fields in file order. Those at the start of the record follow each other four bytes
// apart from its first byte, so a field's offset is four bytes for each field its kind keeps
// before it (84 bytes of them for .ISO, 92 for the others); the substrate size comes last.
inline constexpr std::array<HeaderField, 26> kHeaderFields{{
    {"pressureRef", &curve::ExperimentHeader::pressureRef, HeaderPlace::everyKind},
    {"reserved1", &curve::ExperimentHeader::reserved1, HeaderPlace::everyKind},
    {"reserved2", &curve::ExperimentHeader::reserved2, HeaderPlace::everyKind},
    {"reserved3", &curve::ExperimentHeader::reserved3, HeaderPlace::everyKind},
    {"reserved4", &curve::ExperimentHeader::reserved4, HeaderPlace::everyKind},
    {"reserved5", &curve::ExperimentHeader::reserved5, HeaderPlace::everyKind},
    {"molarMass", &curve::ExperimentHeader::molarMass, HeaderPlace::everyKind},
    {"concentration", &curve::ExperimentHeader::concentration, HeaderPlace::everyKind},
    {"spreadVolume", &curve::ExperimentHeader::spreadVolume, HeaderPlace::everyKind},
    {"evaporationTime", &curve::ExperimentHeader::evaporationTime, HeaderPlace::everyKind},
    {"relaxationTime", &curve::ExperimentHeader::relaxationTime, HeaderPlace::hysteresis},
    {"barrierSpeed", &curve::ExperimentHeader::barrierSpeed, HeaderPlace::everyKind},
    {"depositionPressure", &curve::ExperimentHeader::depositionPressure, HeaderPlace::everyKind},
    {"apod", &curve::ExperimentHeader::apod, HeaderPlace::everyKind},
    {"processTime", &curve::ExperimentHeader::processTime, HeaderPlace::everyKind},
    {"day", &curve::ExperimentHeader::day, HeaderPlace::everyKind},
    {"month", &curve::ExperimentHeader::month, HeaderPlace::everyKind},
    {"startTime", &curve::ExperimentHeader::startTime, HeaderPlace::everyKind},
    {"dateCode", &curve::ExperimentHeader::dateCode, HeaderPlace::everyKind},
    {"year", &curve::ExperimentHeader::year, HeaderPlace::everyKind},
    {"areaMaximum", &curve::ExperimentHeader::areaMaximum, HeaderPlace::everyKind,
     InfoValue::curveAreaMaximum},
    {"areaMinimum", &curve::ExperimentHeader::areaMinimum, HeaderPlace::everyKind,
     InfoValue::curveAreaMinimum},
    {"hysSplitTime", &curve::ExperimentHeader::hysSplitTime, HeaderPlace::hysteresis},
    {"troughAreaRef", &curve::ExperimentHeader::troughAreaRef, HeaderPlace::timeRecords},
    {"timeZero", &curve::ExperimentHeader::timeZero, HeaderPlace::timeRecords},
    {"substrateSize", &curve::ExperimentHeader::substrateSize, HeaderPlace::depositionEnd},
}};

// Whether a record of kind keeps a field placed so.
constexpr bool keptIn(HeaderPlace place, curve::CurveKind kind) {
  switch (place) {
    case HeaderPlace::everyKind:
      return true;
    case HeaderPlace::hysteresis:
      return kind == curve::CurveKind::HYS;
    case HeaderPlace::timeRecords:
      return kind == curve::CurveKind::P_T || kind == curve::CurveKind::DPS;
    case HeaderPlace::depositionEnd:
      return kind == curve::CurveKind::DPS;
  }
  return false;
}

// Calls visit with the field of header h (float& or int32&, const for a const header).
template <class Header, class Visit>
void visitField(Header& h, const HeaderField& field, Visit&& visit) {
  std::visit([&](auto member) { visit(h.*member); }, field.member);
}

// The header fields a record of kind keeps at its start, in file order.
template <class Header, class Visit>
void visitHeaderFields(Header& h, curve::CurveKind kind, Visit&& visit) {
  for (const HeaderField& field : kHeaderFields) {
    if (field.place != HeaderPlace::depositionEnd && keptIn(field.place, kind)) {
      visitField(h, field, visit);
    }
  }
}

}  // namespace files
