// Temporary stand-in: the quantityBar, the child window list and the parameter window are
// built here once those parts exist.
#include "files/curve_panels.h"

namespace files {

void buildCurvePanels(curve::Curve&) {}

}  // namespace files
