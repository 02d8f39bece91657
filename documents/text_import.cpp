/*
 * Loads the file at the session's current path into the current window, asking first for the kind
 * of experiment when that path is one to import. The answer reaches the curve set-up through the
 * path itself: its extension is swapped for ISO or DPS while the curve is appended. The document
 * state keeps the old extension and a flag in the meantime.
 */
#include "documents/text_import.h"

#include "curve/curve_kind.h"
#include "curve/path_split.h"
#include "documents/curve_loading.h"
#include "documents/document_state.h"
#include "files/curve_reader.h"
#include "files/file_notices.h"
#include "graph/curve_display.h"
#include "graph/curve_setup.h"
#include "graph/graph_session.h"
#include "results/results_tables.h"

namespace documents {

bool askTextType(std::string_view name, std::string_view extension) {
  const std::string question =
      "File \"" + std::string(name) + std::string(extension) + "\". Select experiments type, pls";
  return files::fileNotices().askTwoChoices(question, "Isoterm", "Deposition");
}

void prepareTextSetUp() {
  const curve::PathParts parts = curve::splitPath(graph::session().currentPath);
  documentState().textTypeIsIsotherm = askTextType(parts.name, parts.extension);
  documentState().textExtensionSwapped = true;
  // Stored without its dot, ".TXT" as "TXT", the form in which extensions are handed to
  // replaceExtension. The extension must not be empty here, since substr(1) would throw.
  documentState().swappedExtension = parts.extension.substr(1);
  curve::replaceExtension(graph::session().currentPath,
                          documentState().textTypeIsIsotherm ? "ISO" : "DPS");
}

void restoreTextExtension() {
  if (!documentState().textExtensionSwapped) return;
  curve::replaceExtension(graph::session().currentPath, documentState().swappedExtension);
  documentState().textExtensionSwapped = false;
}

void loadIntoWindow() {
  graph::GraphWindow* window = graph::currentWindow();
  if (window == nullptr || window->currentCurve == nullptr) return;
  curve::Curve* const remembered = window->currentCurve;
  results::hideResultTables(*remembered);
  // By the extension alone: a folder such as "DATA.TXT" makes no file in it a text file.
  if (curve::isImportPath(graph::session().currentPath)) prepareTextSetUp();
  graph::appendCurve(*window);
  // Must come before loadCurve, which has to find the file under its real name. Without a swap it
  // does nothing.
  restoreTextExtension();
  if (loadCurve()) graph::drawCurve(*window->currentCurve, 0);
  window->currentCurve = remembered;
  window->currentCurveNumber = remembered->curveNumber;
  results::showResultTables(*remembered);
}

}  // namespace documents
