/*
 * Keeps markers and child windows from saving each other's pixels: the overlap test decides
 * whether the windows must leave the screen while a marker changes.
 */
#include "results/marker_windows.h"

#include <algorithm>

#include "graph/curve_screen.h"
#include "results/markers.h"
#include "ui/input.h"

namespace results {

bool coveredByChildWindow(const graph::ChildWindowList& list,
                          const analysis::ResultMarker& marker) {
  for (const graph::ChildWindowList::Node& node : list.nodes()) {
    if (!node.shown) continue;
    const ui::Button& w = *node.window;
    // The window counts with a one-pixel rim on each side. For a window at x = 100, a marker at x
    // = 70 ends in column 99 and is covered; at x = 69 it ends in 98 and is free.
    if (w.x - 1 <= marker.x + kMarkerWidth - 1 && marker.x <= w.x + w.width &&
        w.y - 1 <= marker.y + kMarkerBelow && marker.y - kMarkerAbove <= w.y + w.height) {
      return true;
    }
  }
  return false;
}

void underChildWindows(curve::Curve& curve,
                       std::initializer_list<const analysis::ResultMarker*> markers,
                       const std::function<void()>& change) {
  ui::hidePointer(ui::mouseState());
  graph::ChildWindowList* list = graph::childWindowsOf(curve);
  // Tested once, before the change runs, so the markers must already carry their places.
  const bool covered = list != nullptr && std::any_of(markers.begin(), markers.end(),
                                                      [list](const analysis::ResultMarker* marker) {
                                                        return coveredByChildWindow(*list, *marker);
                                                      });
  if (!covered) {
    change();
    return;
  }
  graph::hideChildWindows(*list);
  change();
  graph::showChildWindows(*list);
}

}  // namespace results
