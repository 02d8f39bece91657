/*
 * Keeps the child window lists in one static map keyed by curve address and passes show and hide
 * calls on to the list found there. A curve without an entry is ignored by both. The map owns the
 * lists, so erasing or replacing an entry destroys its windows.
 */
#include "graph/curve_child_windows.h"

#include <map>

#include "graph/curve_display.h"
#include "graph/graph_state.h"

namespace graph {

namespace {

std::map<const curve::Curve*, std::unique_ptr<ChildWindowList>>& lists() {
  static std::map<const curve::Curve*, std::unique_ptr<ChildWindowList>> byCurve;
  return byCurve;
}

// Compares addresses only and never reads through curve, which may already be destroyed.
bool inSomeWindow(const curve::Curve* curve) {
  if (windowList == nullptr) return false;
  for (const GraphWindow* window = windowList->firstWindow.get(); window != nullptr;
       window = window->nextWindow.get()) {
    for (const curve::Curve* each = window->firstCurve.get(); each != nullptr;
         each = each->nextCurve.get()) {
      if (each == curve) return true;
    }
  }
  return false;
}

}  // namespace

void attachChildWindows(curve::Curve& curve, std::unique_ptr<ChildWindowList> list) {
  // A curve destroyed without disposeChildWindows (with its whole window list) leaves its
  // entry behind; a new curve may later live at the same address.
  std::erase_if(lists(), [&](const auto& entry) {
    // The curve being attached is exempt, as it need not be linked into a window yet.
    return entry.first != &curve && !inSomeWindow(entry.first);
  });
  lists()[&curve] = std::move(list);
}

ChildWindowList* childWindowsOf(const curve::Curve& curve) {
  const auto found = lists().find(&curve);
  return found == lists().end() ? nullptr : found->second.get();
}

void hideChildWindows(curve::Curve& curve) {
  if (ChildWindowList* list = childWindowsOf(curve)) hideChildWindows(*list);
}

void showChildWindows(curve::Curve& curve) {
  if (ChildWindowList* list = childWindowsOf(curve)) showChildWindows(*list);
}

void disposeChildWindows(curve::Curve& curve) {
  lists().erase(&curve);
}

}  // namespace graph
