#pragma once

#include <memory>
#include <string>

#include "ui/button.h"

namespace parameters {

// The "Param" panel of the current curve, with kindCode 'P', ready to be registered as one of
// the curve's child windows; none when it cannot be built. The panel shows the text of the
// start-up's last change of directory.
std::unique_ptr<ui::Button> openParamPanel(const std::string& startDirectoryText);
// The modal editor of the current curve's experiment parameters.
void editParameters();

}  // namespace parameters
