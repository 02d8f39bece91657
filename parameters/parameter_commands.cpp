#include "parameters/parameter_commands.h"

namespace parameters {

// Not built yet: the curve menu already offers the panel and the editor.
std::unique_ptr<ui::Button> openParamPanel() {
  return nullptr;
}

void editParameters() {}

}  // namespace parameters
