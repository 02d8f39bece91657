#include "documents/open_curve.h"

#include "curve/curve_kind.h"
#include "documents/curve_loading.h"
#include "documents/text_import.h"
#include "files/curve_reader.h"
#include "graph/curve_display.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"

namespace documents {

bool openIntoNewWindow() {
  if (curve::Curve* shown = graph::currentCurve()) graph::hideChildWindows(*shown);
  // An import is told by its extension; a folder named like "RUNS.TXT" holds records too.
  if (curve::isImportPath(graph::session().currentPath)) prepareTextSetUp();
  if (graph::session().newWindowNeeded || graph::session().windowList == nullptr) {
    graph::newWindowWithCurve();
    graph::session().newWindowNeeded = false;
  } else {
    graph::appendWindowWithCurve(*graph::session().windowList);
  }
  restoreTextExtension();
  return loadCurve();
}

}  // namespace documents
