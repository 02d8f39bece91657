#include "graph/auto_range.h"

#include "graph/graph_state.h"

namespace graph {

void refitAutoRange() {
  if (windowList == nullptr || windowList->currentWindow == nullptr) return;
  GraphWindow* const start = windowList->currentWindow;
  start->autoRange = {-1000000, 0, 1000000, 0};
  for (GraphWindow* window = start; window != nullptr; window = window->nextWindow.get()) {
    // The providers act on the current window's current curve.
    windowList->currentWindow = window;
    AxisRange& range = window->autoRange;
    const auto raise = [](RangeProvider provider, float& limit) {
      if (provider == nullptr) return;
      const float value = provider();
      if (value > limit) limit = value;
    };
    const auto lower = [](RangeProvider provider, float& limit) {
      if (provider == nullptr) return;
      const float value = provider();
      if (value < limit) limit = value;
    };
    raise(window->yMaxOf, range.yMax);
    raise(window->xMaxOf, range.xMax);
    lower(window->yMinOf, range.yMin);
    lower(window->xMinOf, range.xMin);
  }
  windowList->currentWindow = start;
}

}  // namespace graph
