/*
 * Holds the session's start and end and the null-tolerant lookups of its current window and curve.
 */
#include "graph/graph_session.h"

namespace graph {

GraphSession::GraphSession() : current_(*this) {}

GraphSession::~GraphSession() {
  // Members declared after windowList would otherwise be destroyed before it.
  windowList.reset();
}

GraphSession& session() {
  return ui::CurrentPart<GraphSession>::get();
}

GraphWindow* currentWindow() {
  const auto& windows = session().windowList;
  return windows ? windows->currentWindow : nullptr;
}

curve::Curve* currentCurve() {
  GraphWindow* window = currentWindow();
  return window ? window->currentCurve : nullptr;
}

}  // namespace graph
