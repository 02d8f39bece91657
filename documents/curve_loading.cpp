/*
 * Fills the current window's current curve, which must already exist, from the session's
 * currentPath. readCurveFile reads the data, builds the panels and takes the stored digest;
 * loadCurve adds the fitting of the ranges. A failed read removes the curve, so a caller must not
 * go on using it after false.
 */
#include "documents/curve_loading.h"

#include "curve/path_split.h"
#include "documents/curve_changes.h"
#include "documents/curve_panels.h"
#include "documents/document_state.h"
#include "documents/text_import.h"
#include "files/curve_reader.h"
#include "files/file_notices.h"
#include "graph/auto_range.h"
#include "graph/axis_fit.h"
#include "graph/graph_session.h"
#include "graph/window_switching.h"

namespace documents {

namespace {

// Disposes of a curve that could not be read, and of its window when it was made for it.
void discardCurrentCurve() {
  graph::GraphWindow* window = graph::currentWindow();
  if (window->firstCurve.get() == window->lastCurve) {
    graph::removeCurrentWindow();
  } else {
    graph::removeCurrentCurve();
  }
}

}  // namespace

bool readCurveFile() {
  graph::GraphWindow* window = graph::currentWindow();
  if (window == nullptr || window->currentCurve == nullptr) return false;
  curve::Curve& curve = *window->currentCurve;
  const std::string path = graph::session().currentPath;
  files::FileNotices& notices = files::fileNotices();
  notices.showBusy("Open file " + curve::quotedFileName(path) + ". Wait...");

  files::CurveReadRequest request;
  request.path = path;
  request.fileDate = graph::session().chosenFileDate;
  request.xQuantity = window->xQuantity;
  request.yQuantity = window->yQuantity;
  request.textIsIsotherm = documentState().textTypeIsIsotherm;
  // Collected during the read and shown only once the busy notice is closed; a failed read drops
  // them.
  std::vector<std::string> importNotices;
  request.notices = &importNotices;
  if (const std::optional<std::string> problem =
          files::readCurveData(curve, request, files::fileStore())) {
    notices.closeBusy();
    // This removes the curve that the reference above names, so the message is built from path and
    // problem alone.
    discardCurrentCurve();
    notices.showMessage("Can't open file " + curve::quotedFileName(path) + ": " + *problem);
    return false;
  }
  graph::session().currentPath = curve.fileName;
  buildCurvePanels(curve);
  // Taken after the panels are built, because the parameter window takes over the curve's texts
  // and later comparisons see the curve in that state.
  noteCurveStored(curve);
  notices.closeBusy();
  for (const std::string& notice : importNotices) notices.showMessage(notice);
  return true;
}

bool loadCurve() {
  if (!readCurveFile()) return false;
  graph::GraphWindow& window = *graph::currentWindow();
  if (window.currentCurve->curveNumber == 1) {
    graph::session().viewRange = {window.yMaxOf(), window.xMaxOf(), window.yMinOf(),
                                  window.xMinOf()};
    graph::fitYAxis(window.yMaxOf(), window.yMinOf());
    graph::fitXAxis(window.xMaxOf(), window.xMinOf());
    // The window's three ranges start out equal, copied from viewRange as it stands after both
    // fits.
    window.autoRange = window.shownRange = window.zoomBackRange = graph::session().viewRange;
  }
  graph::refitAutoRange();
  return true;
}

}  // namespace documents
