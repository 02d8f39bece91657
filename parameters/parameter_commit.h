#pragma once

#include "curve/curve.h"
#include "parameters/parameter_window.h"

namespace parameters {

// Takes the form's texts into the curve: the header values each field names (read as numbers,
// a text that is no number as 0), the date code, the clock times, the subphase temperature
// and, for a deposition run, the substrate size new strokes receive; rewrites the fields whose
// shown form follows from the value (the date, "Ai, A²", "T evap, min", the clocks); and hands
// the text fields to the curve's texts. Each value is read from the field that carries its
// label, whatever the kind of curve. The curve must be the current one of the current window
// (its largest A is asked for).
void commitParameters(curve::Curve& curve, ParameterWindow& window);

}  // namespace parameters
