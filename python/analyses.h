#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <vector>

#include "python/record.h"

namespace python {

// The analyses of the command line on records read by the module, with the commands' numbers:
// tables come as a Table (a dict of float64 columns keyed by the command's column titles, an
// empty cell as NaN) with the lines the command prints beside the table as .summary and its
// notices as .notices. Bad arguments and records that give nothing raise ValueError with the
// command's message.

// `lbtrough modulus`: columns "A, Å²", "Π, mN/m", "Cs⁻¹, mN/m"; smooth is None or the odd
// Savitzky–Golay window, order its polynomial's order (2 to 4).
pybind11::object modulus(Record& record, const pybind11::object& smooth, int order, double piMin,
                         double liftOff);

// `lbtrough fit --ax A1,A2 --json` and `--am PI1,PI2 --json` as dicts of the same keys; n at
// temperature (°C), or at the record's subphase temperature when none.
pybind11::object fitAx(Record& record, double a1, double a2);
pybind11::object fitAm(Record& record, double pi1, double pi2, std::optional<double> temperature);

// `lbtrough mixing`: the records' mole fractions x of component 1, the pressures to read at
// (the command's default ones when none).
pybind11::object mixing(const std::vector<std::shared_ptr<Record>>& records,
                        const std::vector<double>& x,
                        const std::optional<std::vector<double>>& pressures);

// `lbtrough average` of replicates on a grid of step mN/m.
pybind11::object average(const std::vector<std::shared_ptr<Record>>& records, double step);

// `lbtrough hysteresis` read at pressure at (half the lowest cycle maximum when none).
pybind11::object hysteresis(Record& record, std::optional<double> at);

// `lbtrough relax` with the loss rates over the last window minutes.
pybind11::object relax(Record& record, double window);

}  // namespace python
