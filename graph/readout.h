#pragma once

#include "graph/quantity.h"
#include "ui/field_group.h"

namespace graph {

// Writes value into the bar's cursor field, erasing the old value first: time without
// decimals (shown in the time unit unless raw), trough area with three, the rest with two.
// The field keeps the number as its value text. The cursor then moves to the next field,
// after the last to the first.
void readoutValue(float value, QuantityCode code, bool raw, ui::FieldGroup& bar);

// Writes the time readouts of a bar just drawn again in the time unit: the bar's own drawing
// shows the number its fields keep, which for a time is in seconds. x and y are the
// quantities of its first and second field.
void showTimeReadouts(ui::FieldGroup& bar, QuantityCode x, QuantityCode y);

}  // namespace graph
