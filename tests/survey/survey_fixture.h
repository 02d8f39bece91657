#pragma once

#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "files/curve_record.h"
#include "tests/support/program_run.h"

namespace survey_test {

using curve::CurveKind;

// An isotherm whose Ax stretches (A between 70 and 85) lie on the line Π = 45 − A / 2, which
// meets Π = 0 at A = 90, and whose Am stretch (Π between 20 and 40) follows A = 20 + 600 / Π,
// so that Π·A·0.01 = 6 + 0.2 Π: Am = 20, and n = 1.38 (T + 273.15) / 600.
inline std::vector<curve::PointValues> isotherm() {
  std::vector<curve::PointValues> points;
  float t = 0;
  for (float a = 100; a >= 60; a -= 0.5f) {
    points.push_back({a, a > 90 ? 0 : 45 - a / 2, t++, 3 * a, 20});
  }
  for (float p = 15.5f; p <= 50; p += 0.5f) {
    const float a = 20 + 600 / p;
    points.push_back({a, p, t++, 3 * a, 20});
  }
  return points;
}

// A deposition run: S falls by 0.1 cm² a second while A rises to 44.9.
inline std::vector<curve::PointValues> depositionRun() {
  std::vector<curve::PointValues> points;
  for (int i = 0; i < 50; ++i) {
    const float f = static_cast<float>(i);
    points.push_back({40 + f * 0.1f, 25, f, 100 - f * 0.1f, 21});
  }
  return points;
}

// 5 March 1997, noon, local time.
inline void setStamp(const std::filesystem::path& path) {
  std::tm local{};
  local.tm_year = 97, local.tm_mon = 2, local.tm_mday = 5, local.tm_hour = 12;
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  const utimbuf times{when, when};
  ::utime(path.c_str(), &times);
}

inline void writeRecord(const test_support::TempFolder& folder, const std::string& name,
                        const files::CurveRecord& record) {
  const std::vector<std::uint8_t> bytes = files::serializeCurveRecord(record);
  folder.write(name, std::string(bytes.begin(), bytes.end()));
  setStamp(folder / name);
}

inline files::CurveRecord isothermRecord() {
  files::CurveRecord r;
  r.kind = CurveKind::ISO;
  r.header.molarMass = 284.5f, r.header.concentration = 1.25f, r.header.spreadVolume = 50;
  r.header.evaporationTime = 15, r.header.barrierSpeed = 10, r.header.depositionPressure = 25;
  r.texts[0] = "Stearic acid", r.texts[4] = "21.5", r.texts[5] = "chloroform";
  r.axList = {{80, 5, 70, 10}, {85, 2.5f, 75, 7.5f}, {78, 6, 72, 9}};
  r.amList = {{20, 50, 40, 35}};
  r.pointsList = {{60, 15}, {50, 20}};
  r.collapseList = {{32, 50}};
  r.points = isotherm();
  return r;
}

inline files::CurveRecord depositionRecord() {
  files::CurveRecord r;
  r.kind = CurveKind::DPS;
  r.header.molarMass = 300, r.header.concentration = 0.5f, r.header.spreadVolume = 25;
  r.header.depositionPressure = 25, r.header.substrateSize = 2.5f;
  r.texts[0] = "Behenic", r.texts[4] = "20", r.texts[10] = "Glass";
  r.depositionList = {{100, 10, 97.5f, 20, 5, 60, false, 2.5f},
                      {97.5f, 30, 95, 40, 5, 60, true, 2}};
  r.points = depositionRun();
  return r;
}

inline files::CurveRecord hysteresisRecord() {
  files::CurveRecord r;
  r.kind = CurveKind::HYS;
  r.header.relaxationTime = 60, r.header.depositionPressure = 30;
  r.texts[0] = "Cycles";
  r.axList = {{80, 5, 70, 10}};
  r.points = isotherm();
  return r;
}

inline files::CurveRecord pressureTimeRecord() {
  files::CurveRecord r;
  r.kind = CurveKind::P_T;
  r.header.depositionPressure = 12.5f;
  r.texts[0] = "Relax";
  r.points = isotherm();
  return r;
}

inline files::CurveRecord plainIsotherm(const std::string& name) {
  files::CurveRecord r;
  r.kind = CurveKind::ISO;
  r.texts[0] = name;
  r.points = isotherm();
  return r;
}

// The folder of the survey tests: a record of each kind, a text file, two subfolders and a
// folder whose name has an extension.
inline void writeSurveyFolder(const test_support::TempFolder& folder) {
  writeRecord(folder, "A.ISO", isothermRecord());
  writeRecord(folder, "B.DPS", depositionRecord());
  writeRecord(folder, "C.HYS", hysteresisRecord());
  writeRecord(folder, "D.P_T", pressureTimeRecord());
  folder.write("NOTES.TXT", "1\t2\r\n");
  writeRecord(folder, "SUB1/E.ISO", plainIsotherm("first below"));
  writeRecord(folder, "SUB2/G.ISO", plainIsotherm("second below"));
  writeRecord(folder, "OLD.DAT/F.ISO", plainIsotherm("never"));
}

}  // namespace survey_test
