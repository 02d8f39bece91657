#pragma once

#include <functional>

#include "ui/edit_field.h"

namespace parameters {

// Follows the pointer over a field's value box: the field is highlighted while the pointer
// rests there, and each left press opens the line editor on the value. afterEdit is told
// whether the edit was confirmed (the typed text is in ui::editResult).
void editWhilePointerOnValue(ui::EditField& field, const std::function<void(bool)>& afterEdit);

}  // namespace parameters
