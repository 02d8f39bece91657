#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "curve/experiment_header.h"
#include "curve/point_block.h"
#include "studies/result_table.h"

namespace studies {

// The table's column titles.
inline constexpr std::array<std::string_view, 3> kRelaxationColumns{"t", "S_rel", "pi_rel"};

// How one quantity of a record held at constant pressure or area falls off: the loss in % of
// its reference per hour from the line through the last window of the record (positive for a
// loss), and the times since t0 at which 5 % and 10 % of it are lost (interpolated between
// the points; none when that never happens). No rate when the window holds fewer than two
// points.
struct RelaxationLoss {
  std::optional<double> percentPerHour;
  std::optional<double> fivePercentTime;
  std::optional<double> tenPercentTime;
};

// The stability of a monolayer from a pressure–time record: S/S0 and Π/Π0 against the time
// since t0 in seconds (columns t, S_rel, pi_rel), with the references the record holds (as
// Tech Param sets them) and the loss of each quantity.
struct Relaxation {
  ResultTable table;
  double timeZero = 0;
  double troughAreaRef = 0;
  double pressureRef = 0;
  RelaxationLoss area;
  RelaxationLoss pressure;
  // What was taken otherwise than the record says (a reference the record does not hold).
  std::vector<std::string> notices;
};

// The relaxation of the points, the loss rates over the last windowMinutes (more than 0). t0
// is the record's, moved to its first point at or after it; a reference S0 or Π0 the record
// does not hold (0 or less) is that point's S or Π, with a notice. Returns the problem when
// nothing can be computed: no point at or after t0, a reference of 0.
std::optional<std::string> analyseRelaxation(std::span<const curve::PointValues> points,
                                             const curve::ExperimentHeader& header,
                                             double windowMinutes, Relaxation& relaxation);

}  // namespace studies
