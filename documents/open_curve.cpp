#include "documents/open_curve.h"

#include "curve/current_file.h"
#include "curve/curve_kind.h"
#include "documents/curve_loading.h"
#include "documents/text_import.h"
#include "files/curve_reader.h"
#include "graph/curve_display.h"
#include "graph/curve_setup.h"
#include "graph/graph_state.h"

namespace documents {

bool openIntoNewWindow() {
  if (curve::Curve* shown = graph::currentCurve()) graph::hideChildWindows(*shown);
  // An import is told by its extension; a folder named like "RUNS.TXT" holds records too.
  if (curve::isImportPath(curve::currentPath)) prepareTextSetUp();
  if (graph::newWindowNeeded || graph::windowList == nullptr) {
    graph::newWindowWithCurve();
    graph::newWindowNeeded = false;
  } else {
    graph::appendWindowWithCurve(*graph::windowList);
  }
  restoreTextExtension();
  return loadCurve();
}

}  // namespace documents
