#pragma once

#include <pybind11/pybind11.h>

#include "python/record.h"

namespace python {

// The compression modulus of an isotherm as `lbtrough modulus` computes it: a Table of the
// columns of its -o table ("A, Å²", "Π, mN/m", "Cs⁻¹, mN/m") with the command's summary line.
// smooth is None or the odd Savitzky–Golay window of --smooth.
pybind11::object modulus(Record& record, const pybind11::object& smooth);

// The class of the tables the analyses return, set when the module is made: a dict of
// columns with the command's summary lines as .summary.
extern pybind11::handle tableClass;

}  // namespace python
