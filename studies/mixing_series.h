#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "curve/point_block.h"
#include "studies/result_table.h"

namespace studies {

// The table's column titles.
inline constexpr std::array<std::string_view, 6> kMixingColumns{"x",       "pi",    "A",
                                                                "A_ideal", "A_exc", "G_exc"};

// N_A · 10⁻²³: Å² × mN/m per molecule is 10⁻²³ J, so this turns an area–pressure integral per
// molecule into J/mol.
inline constexpr double kJoulesPerMoleUnit = 6.02214076;

// A mole-fraction series of a two-component monolayer.
struct MixingRequest {
  // Each record's mole fraction of component 1, in record order; the records at x = 1 and
  // x = 0 are the pure components.
  std::vector<double> moleFractions;
  // The pressures to read at, mN/m; 5, 10, 15, 20, 25 and 30 when empty.
  std::vector<double> pressures;
  // The pressure the excess Gibbs energy is integrated from; the largest of the curves' lowest
  // compression pressures when none.
  std::optional<double> from;
};

// At each pressure every curve's area on its compression part (the last crossing, as
// analysis/branch_reading reads it), the ideal area x·A₁ + (1 − x)·A₀, the excess area and the
// excess Gibbs energy of mixing N_A·10⁻²³·∫ A_exc dΠ from `from` up to the pressure, exact for
// the piecewise-linear curves. Columns x, pi, A, A_ideal, A_exc (Å²), G_exc (J/mol); one row
// per record and pressure, records in their order.
struct MixingSeries {
  ResultTable table;
  double from = 0;
  std::vector<double> pressures;
  // The pressures left out and where the integral starts, worded for the user.
  std::vector<std::string> notices;
};

// The problem when the series cannot be computed: mole fractions that do not match the
// records, lie outside 0 … 1 or lack a pure component, a record without a compression part,
// a `from` below where a curve starts, no pressure every curve reaches.
std::optional<std::string> analyseMixing(std::span<const std::vector<curve::PointValues>> records,
                                         const MixingRequest& request, MixingSeries& series);

// The problem with the mole fractions alone, as the command line gives them.
std::optional<std::string> moleFractionProblem(std::span<const double> x, std::size_t records);

}  // namespace studies
