// TEMPORARY: the parameter panel and the parameter editor are not built yet; the curve menu
// already offers them.
#include "graph/parameter_commands.h"

namespace graph {

std::unique_ptr<ui::Button> openParamPanel() {
  return nullptr;
}

void editParameters() {}

}  // namespace graph
