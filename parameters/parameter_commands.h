#pragma once

#include <memory>

#include "ui/button.h"

namespace parameters {

// The "Param" panel of the current curve, with kindCode 'P', ready to be registered as one of
// the curve's child windows; none when it cannot be built.
std::unique_ptr<ui::Button> openParamPanel();
// The modal editor of the current curve's experiment parameters.
void editParameters();

}  // namespace parameters
