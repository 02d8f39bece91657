#pragma once

#include "graph/quantity.h"
#include "ui/field_group.h"

namespace graph {

// Writes value into the bar's cursor field, erasing the old value first: time without
// decimals (shown in the time unit unless raw), trough area with three, the rest with two.
// The field keeps the number as its value text. The cursor then moves to the next field,
// after the last to the first.
void readoutValue(float value, QuantityCode code, bool raw, ui::FieldGroup& bar);

}  // namespace graph
