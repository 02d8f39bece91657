#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "curve/point_block.h"
#include "studies/result_table.h"

namespace studies {

// The table's column titles.
inline constexpr std::array<std::string_view, 8> kHysteresisColumns{
    "cycle", "pi_max", "A_min", "A_comp", "A_exp", "loop_area", "loop_energy", "loss"};

// The compression–expansion cycles of a hysteresis run, split where the area turns as the
// figures split them (figures/hysteresis_cycles): a cycle is a compression and the expansion
// after it; an expansion before the first compression belongs to none. One row per cycle:
// cycle (from 1), pi_max (mN/m), A_min (Å²), A_comp and A_exp (the branches' areas at the
// reference pressure, read at the smallest area where Π is not monotonic), loop_area
// (∫ (Π_comp − Π_exp) dA over the area range both branches cover, mN/m·Å² per molecule,
// positive when the expansion runs below), loop_energy (J/mol) and loss (% of cycle 1's A_comp
// lost since). A last compression without expansion has empty A_exp and loop cells; a branch
// that does not reach the reference pressure an empty area cell.
struct HysteresisLoops {
  ResultTable table;
  double referencePressure = 0;
};

// The cycles of the points (in recording order), read at the pressure at, by default half the
// lowest of the cycles' maxima. Returns the problem when nothing can be computed: no
// compression, no cycle reaching the pressure asked for.
std::optional<std::string> analyseHysteresis(std::span<const curve::PointValues> points,
                                             std::optional<double> at, HysteresisLoops& loops);

}  // namespace studies
