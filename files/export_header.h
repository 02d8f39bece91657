#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace files {

// The values of an export's header block (lines "Key : value") that have a home in a record's
// parameters, in the program's units. Texts are UTF-8.
struct ExportHeader {
  std::optional<std::string> name{};      // substance
  std::optional<std::string> subphase{};  // its composition
  std::optional<std::string> solvent{};
  std::optional<float> day{}, month{}, year{};
  std::optional<float> startTime{};            // s since midnight
  std::optional<float> airTemperature{};       // °C
  std::optional<float> subphaseTemperature{};  // °C
  std::optional<float> molarMass{};            // g/mol
  std::optional<float> concentration{};        // mg/ml
  std::optional<float> spreadVolume{};         // µl

  bool operator==(const ExportHeader&) const = default;
};

// Reads a line (UTF-8) as "Key : value": the key is the text before the first colon, with
// an optional unit in brackets or parentheses; the value is the rest, a number possibly
// followed by its unit. Keys are compared without regard to case: Name (or Substance,
// Sample), Subphase, Solvent, Date (DD.MM.YYYY, DD/MM/YYYY, DD-MM-YYYY, YYYY-MM-DD, two-digit
// years as 19xx from 80 on and 20xx below; a time of day after it counts as the start time),
// Time (or Start time, hh:mm[:ss]), Temperature (both temperatures), Air temperature,
// Subphase temperature, MW (or M, Molar mass, Molecular weight), Concentration (or Conc, Cv;
// mg/ml, g/l or µg/ml) and Volume (or Spread volume, V, v1; µl or ml). A value that is not
// what its key needs, or in a unit not listed, is left out. Returns whether the line has the
// form "Key : value" at all.
bool readHeaderLine(std::string_view line, ExportHeader& header);

}  // namespace files
