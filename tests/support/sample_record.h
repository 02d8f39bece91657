/*
 * Builds a filled curve record for tests, determined entirely by the kind and the number of
 * points. Common header values, lists and texts go into each record, while some header fields, the
 * strokes and the later texts depend on the kind. The header's time and area limits follow the
 * same formula as the points.
 */
#pragma once

#include <cstddef>
#include <string>

#include "curve/curve.h"
#include "curve/curve_kind.h"
#include "files/curve_record.h"

namespace test_support {

// A record of a kind with a few of everything: header values, one entry in each list, texts,
// strokes for DPS and n points.
inline files::CurveRecord sampleRecord(curve::CurveKind kind, std::size_t points) {
  files::CurveRecord r;
  r.kind = kind;
  curve::ExperimentHeader& h = r.header;
  h.pressureRef = 30, h.reserved1 = 10, h.reserved2 = 1000, h.reserved3 = 7, h.reserved4 = 20;
  h.reserved5 = 3, h.molarMass = 284.5f, h.concentration = 1.25f, h.spreadVolume = 50;
  h.evaporationTime = 15, h.barrierSpeed = 10, h.depositionPressure = 25, h.apod = 22;
  h.day = 21, h.month = 12, h.year = 2026, h.startTime = 36000;
  // Year above bit 16, month in the second byte, day in the lowest.
  h.dateCode = 2026 * 65536 + 12 * 256 + 21;
  // The comma makes one statement of both assignments, so the if governs the pair.
  if (kind == curve::CurveKind::HYS) h.relaxationTime = 60, h.hysSplitTime = 40;
  if (kind == curve::CurveKind::P_T || kind == curve::CurveKind::DPS)
    h.troughAreaRef = 250, h.timeZero = 12;
  if (kind == curve::CurveKind::DPS) h.substrateSize = 2.5f;
  for (std::size_t i = 0; i < points; ++i) {
    const float t = static_cast<float>(i);
    r.points.push_back({90.0f - 0.25f * t, 0.5f * t, t, 300.0f - 0.5f * t, 20.5f});
  }
  // Five points give a time of 4 and areas from 90 down to 89; without points the maximum stays
  // below the minimum.
  h.processTime = points == 0 ? 0 : static_cast<std::int32_t>(points - 1);
  h.areaMaximum = points == 0 ? -65535.0f : 90.0f;
  h.areaMinimum = points == 0 ? 65535.0f : 90.0f - 0.25f * static_cast<float>(points - 1);
  r.axList = {{80, 5, 70, 7.5f}};
  r.amList = {{5, 80, 10, 70}};
  r.pointsList = {{60, 15}, {50, 20}};
  r.collapseList = {{30, 30}};
  for (std::size_t i = 0; i < curve::kCommonTexts; ++i) r.texts[i] = "text " + std::to_string(i);
  // Entries 4 and 0 replace what the loop wrote, so they must come after it.
  r.texts[4] = "21.5";
  r.texts[0] = "Stearic acid \xF8\xFD\x14";
  if (kind == curve::CurveKind::DPS) {
    for (std::size_t i = curve::kCommonTexts; i < curve::kAllTexts; ++i) r.texts[i] = "sub";
    r.depositionList = {{100, 10, 97.5f, 20, 5, 60, false, 2.5f},
                        {97.5f, 30, 95, 40, 5, 60, true, 2.5f}};
  }
  return r;
}

}  // namespace test_support
