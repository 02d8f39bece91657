#pragma once

#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "studies/pick_fit.h"

namespace studies {

// `lbtrough fit FILE (--ax A1,A2 | --am PI1,PI2) [--json] [--save] [--temperature T]
// [--decimal-comma]`: the Calc Ax or Calc Am of the pair picked at those values, with the
// standard errors of the fit, on out; with --save the pair is added to the record's list.
// Returns 0 when the fit was made (and saved), 1 when nothing could be computed or saved, 2
// for a command line that cannot be understood.
int runFitCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// Its usage and options, for --help.
const char* fitUsage();

// The objects --json prints for a fit: Ax, AxStdErr, slope, slopeStdErr, r2, compressibility,
// expansionModulus, dPidA and points, or Am, AmStdErr, n, nStdErr, r and points.
nlohmann::ordered_json axFitObject(const AxFit& fit);
nlohmann::ordered_json amFitObject(const AmFit& fit);

}  // namespace studies
