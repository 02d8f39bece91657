#pragma once

#include <array>
#include <bitset>
#include <string_view>

namespace survey {

// The 37 columns a survey table can hold, numbered as the column panel lists them. The
// numbers name the blocks of results, whose cells follow the parameters.
inline constexpr int kColumnCount = 37;

namespace column {
inline constexpr int kDate = 0;
inline constexpr int kSubstance = 1;
inline constexpr int kMolarMass = 2;
inline constexpr int kSubphase = 3;
inline constexpr int kDopant = 4;
inline constexpr int kAirTemperature = 5;
inline constexpr int kSubphaseTemperature = 6;
inline constexpr int kSolvent = 7;
inline constexpr int kConcentration = 8;
inline constexpr int kSolventDate = 9;
inline constexpr int kSolutionVolume = 10;
inline constexpr int kSpreadVolume = 11;
inline constexpr int kInitialArea = 12;
inline constexpr int kEvaporationTime = 13;
inline constexpr int kRelaxationTime = 14;
inline constexpr int kBarrierSpeed = 15;
inline constexpr int kCompressionRate = 16;
inline constexpr int kDepositionPressure = 17;
inline constexpr int kSubstrateName = 18;
inline constexpr int kSubstrateSize = 19;
inline constexpr int kSubstratePrepare = 20;
inline constexpr int kSubstrateAngle = 21;
inline constexpr int kSubstrateNote = 22;
inline constexpr int kLastParameter = 22;
inline constexpr int kAx = 23;
inline constexpr int kCompressibility = 24;
inline constexpr int kExpansion = 25;
inline constexpr int kSlope = 26;
inline constexpr int kCollapse = 27;
inline constexpr int kPoints = 28;
inline constexpr int kAm = 29;
inline constexpr int kAggregation = 30;
inline constexpr int kStroke = 31;
inline constexpr int kSubstrateSpeed = 32;
inline constexpr int kDryTime = 33;
inline constexpr int kAreaChange = 34;
inline constexpr int kSubstrateArea = 35;
inline constexpr int kTransferRatio = 36;
}  // namespace column

// What makes a column available for a mask (case-sensitive substring tests on the mask).
enum class Availability {
  always,
  hysteresis,   // the mask contains "HYS" or "*"
  notIsotherm,  // the mask does not contain "ISO"
  deposition,   // the mask contains "DPS" or "*"
};

struct ColumnSpec {
  // The title beside the column's check box, code page 437 (° F8h, ² FDh, Π 14h).
  std::string_view entryTitle;
  Availability availability;
  // The title of its cells in the table's first line; a result column's titles are followed
  // by the entry number. The Collapse and Points columns have two cells per entry.
  std::string_view outputTitle;
  std::string_view secondOutputTitle = {};
};

extern const std::array<ColumnSpec, kColumnCount> kColumns;

bool columnAvailable(int index, std::string_view mask);

// Which entries are ticked, by column number.
using ColumnChecks = std::bitset<kColumnCount>;

// The columns that go into a table: ticked and available for the mask. A ticked column that
// the mask makes unavailable stays ticked and counts again under another mask.
ColumnChecks selectedColumns(const ColumnChecks& checks, std::string_view mask);

}  // namespace survey
