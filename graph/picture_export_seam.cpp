// TEMPORARY: the picture export is not built yet; the curve menu already offers it.
#include "graph/picture_export.h"

namespace graph {

void exportPicture() {}

}  // namespace graph
