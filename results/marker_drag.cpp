// The markers' reaction to the pointer: the hover highlight, the drag along the curve and the
// update of the result and its table after the drag.
#include <cmath>
#include <vector>

#include "analysis/recompute.h"
#include "graph/child_window_list.h"
#include "graph/curve_screen.h"
#include "graph/graph_session.h"
#include "graph/pixel_mapping.h"
#include "graph/quantity_functions.h"
#include "graph/readout.h"
#include "results/marker_windows.h"
#include "results/markers.h"
#include "results/results_table.h"
#include "ui/input.h"
#include "ui/machine_access.h"
#include "ui/pointer_hidden.h"

namespace results {

using ui::mouse;

namespace {

using analysis::ResultEntry;
using analysis::ResultKind;
using analysis::ResultList;
using analysis::ResultMarker;
using curve::PointBlock;

bool leftHeld() {
  return (ui::buttonsHeld(mouse()) & 1) != 0;
}

int clampedColumn(int px) {
  return std::clamp(px, 50, graph::kMaxX - 5);
}

float targetOf(int column) {
  const graph::AxisRange& v = graph::session().viewRange;
  return v.xMin + static_cast<float>(column - 50) * (v.xMax - v.xMin) /
                      static_cast<float>(graph::session().plotWidth);
}

// Shows the plotted values of the marker's new point in the curve's readouts.
void showReadouts(curve::Curve& curve, float x, float y) {
  graph::ChildWindowList* list = graph::childWindowsOf(curve);
  if (list == nullptr || !list->quantityBar().drawn) return;
  const graph::GraphWindow& window = *graph::currentWindow();
  ui::FieldGroup& bar = list->quantityBar();
  bar.cursor = &bar.first();
  graph::readoutValue(x, window.xQuantity, false, bar);
  graph::readoutValue(y, window.yQuantity, false, bar);
}

// The dragged marker, highlighted, at its new plotted point, and the readouts showing it.
void showDraggedMarker(curve::Curve& curve, ResultMarker& marker, float x, float y) {
  hideMarker(marker);
  placeMarker(marker, x, y);
  marker.highlighted = true;
  showMarker(marker, true);
  showReadouts(curve, x, y);
}

// While the left button is held, calls moved with each new pointer column and whether the
// pointer went left to reach it.
template <typename Moved>
void followHeldPointer(Moved moved) {
  int lastColumn = ui::pointerX(mouse());
  while (leftHeld()) {
    const int px = ui::pointerX(mouse());
    if (px == lastColumn) {
      ui::waitForInput();
      continue;
    }
    const bool left = px < lastColumn;
    lastColumn = px;
    moved(px, left);
  }
}

// A point of the curve by its place in the recording.
struct PointPlace {
  PointBlock* block = nullptr;
  int index = 0;
};

// The plotted x and y of a point; pointIndex and cursorBlock are left on it, as the product
// transform reads them.
struct Plotted {
  float x = 0;
  float y = 0;
};

Plotted plotted(curve::Curve& curve, const PointPlace& at) {
  const graph::GraphWindow& window = *graph::currentWindow();
  curve.cursorBlock = at.block;
  graph::session().pointIndex = static_cast<std::int16_t>(at.index);
  const auto k = static_cast<std::size_t>(at.index);
  return {window.xTransform(at.block->xColumn[k]), window.yTransform(at.block->yColumn[k])};
}

// The next point in recording order (into the following blocks), or none after the last.
bool stepForward(PointPlace& at) {
  if (at.index < at.block->lastIndex) {
    ++at.index;
    return true;
  }
  if (!at.block->isFull() || at.block->next == nullptr || at.block->next->lastIndex < 0 ||
      at.block->next->xColumn == nullptr) {
    return false;
  }
  at.block = at.block->next.get();
  at.index = 0;
  return true;
}

// The point before, continuing in the preceding block from its last index.
bool stepBackward(PointPlace& at, const PointBlock* first) {
  if (at.index > 0) {
    --at.index;
    return true;
  }
  if (at.block == first || at.block->prev == nullptr) return false;
  at.block = at.block->prev;
  at.index = at.block->lastIndex;
  return at.index >= 0;
}

// Moves a marker of an Ax, Am, collapse or points entry along the curve while the left
// button is held. Over the Am window Π rises during the recording, so the searches run the
// other way round than over A, where a compression lets A fall.
class PointDrag {
 public:
  PointDrag(curve::Curve& curve, ResultEntry& entry, bool second, ResultKind kind)
      : curve_(curve), entry_(entry), second_(second), am_(kind == ResultKind::am) {}

  void run(int column) {
    const float target = targetOf(column);
    PointPlace at{curve_.firstBlock, 0};
    if (at.block == nullptr || at.block->lastIndex < 0 || at.block->xColumn == nullptr) return;
    bool found = false;
    do {
      const Plotted p = plotted(curve_, at);
      if (graph::session().viewRange.holds(p.x, p.y) && (am_ ? p.x >= target : p.x <= target)) {
        found = true;
        break;
      }
    } while (stepForward(at));
    if (found) snap(at);
    followHeldPointer([&](int px, bool left) {
      if (!found) return;
      const float goal = targetOf(clampedColumn(px));
      // Leftwards means towards smaller x: later points over A, earlier ones over Π.
      const bool forward = left != am_;
      // The search starts on the marker's own point: it stays there while that point is
      // still the first one on the pointer's side.
      PointPlace search = current_;
      do {
        const Plotted p = plotted(curve_, search);
        if (graph::session().viewRange.holds(p.x, p.y) && (left ? p.x <= goal : p.x >= goal)) {
          snap(search);
          break;
        }
      } while (forward ? stepForward(search) : stepBackward(search, curve_.firstBlock));
    });
  }

 private:
  void snap(const PointPlace& at) {
    const Plotted p = plotted(curve_, at);
    const auto k = static_cast<std::size_t>(at.index);
    const float storedX = at.block->xColumn[k];
    // An Am entry keeps Π and the area per molecule, not the product.
    const float storedY = am_ ? at.block->area[k] : at.block->yColumn[k];
    (second_ ? entry_.point2X : entry_.point1X) = storedX;
    (second_ ? entry_.point2Y : entry_.point1Y) = storedY;
    showDraggedMarker(curve_, second_ ? entry_.marker2 : entry_.marker1, p.x, p.y);
    current_ = at;
  }

  curve::Curve& curve_;
  ResultEntry& entry_;
  bool second_;
  bool am_;
  PointPlace current_;
};

// A stroke end can stand on one point per pixel column of the plot.
struct Candidate {
  float time = 0;
  float storedY = 0;
};

// One candidate per pixel column, from every block of the curve, with the index of the last
// one at or left of the target.
std::vector<Candidate> strokeCandidates(curve::Curve& curve, float target, std::size_t& current) {
  const graph::GraphWindow& window = *graph::currentWindow();
  const graph::AxisRange& v = graph::session().viewRange;
  std::vector<Candidate> candidates;
  int lastColumn = -1;
  current = 0;
  curve::forEachPoint(curve, [&](PointBlock& block, int i) {
    if (block.xColumn == nullptr || block.yColumn == nullptr) return;
    graph::session().pointIndex = static_cast<std::int16_t>(i);
    const auto k = static_cast<std::size_t>(i);
    const float time = std::trunc(window.xTransform(block.xColumn[k]));
    const float storedY = block.yColumn[k];
    if (!graph::session().viewRange.holds(time, window.yTransform(storedY))) return;
    const int column = graph::toPixelX(time, v.xMax - v.xMin, v.xMin, graph::session().plotWidth);
    if (column == lastColumn) return;
    lastColumn = column;
    candidates.push_back({time, storedY});
    if (time <= target) current = candidates.size() - 1;
  });
  return candidates;
}

void dragStrokeEnd(curve::Curve& curve, ResultEntry& entry, bool second, int column) {
  const graph::GraphWindow& window = *graph::currentWindow();
  std::size_t current = 0;
  const std::vector<Candidate> candidates = strokeCandidates(curve, targetOf(column), current);
  if (candidates.empty()) return;
  followHeldPointer([&](int px, bool left) {
    const float goal = targetOf(clampedColumn(px));
    if (goal > curve.ranges.timeMax) return;
    std::size_t found = candidates.size();
    if (left) {
      for (std::size_t i = current + 1; i-- > 0;) {
        if (candidates[i].time <= goal) {
          found = i;
          break;
        }
      }
    } else {
      for (std::size_t i = current; i < candidates.size(); ++i) {
        if (candidates[i].time >= goal) {
          found = i;
          break;
        }
      }
    }
    if (found == candidates.size()) return;
    current = found;
    const Candidate& c = candidates[found];
    (second ? entry.time2 : entry.time1) = graph::recordedTime(c.time);
    (second ? entry.point2Y : entry.point1Y) = c.storedY;
    showDraggedMarker(curve, second ? entry.marker2 : entry.marker1, c.time,
                      window.yTransform(c.storedY));
  });
}

// After a drag: the result is formed again from its moved point and the kind's table, if
// open, shows it; the table comes to the front unless it was the front window already.
void updateAfterDrag(curve::Curve& curve, ResultEntry& entry, ResultKind kind,
                     const graph::ChildWindowList::Node& visited) {
  results::ResultsTable* table = results::resultsTableOf(curve, kind);
  if (table != nullptr) table->paintRows(results::ResultsTable::Paint::erase);
  const graph::GraphWindow& window = *graph::currentWindow();
  switch (kind) {
    case ResultKind::deposition:
      analysis::recomputeDeposition(curve);
      break;
    case ResultKind::am:
      analysis::recomputeAm(curve);
      break;
    case ResultKind::ax:
      analysis::recomputeAx(curve);
      break;
    case ResultKind::collapse:
    case ResultKind::points:
      entry.result1 = window.xTransform(entry.point1X);
      entry.result2 = window.yTransform(entry.point1Y);
      break;
  }
  if (table != nullptr) {
    table->paintRows(results::ResultsTable::Paint::draw);
    graph::ChildWindowList& list = *graph::childWindowsOf(curve);
    if (list.frontNode != &visited) raiseChildOfKind(list, kind);
  }
  ui::showPointer(mouse());
}

void redrawMarker(ResultMarker& marker, bool highlighted) {
  const ui::PointerHidden pointerHidden;
  hideMarker(marker);
  marker.highlighted = highlighted;
  showMarker(marker, true);
}

// A marker let go where a shown child window covers it is drawn again under the windows, as
// every marker stands, so that neither the windows nor the marker keep the other's pixels.
void putUnderChildWindows(curve::Curve& curve, ResultMarker& marker) {
  graph::ChildWindowList* list = graph::childWindowsOf(curve);
  if (list == nullptr || !marker.shown || !coveredByChildWindow(*list, marker)) return;
  hideMarker(marker);
  graph::hideChildWindows(*list);
  marker.highlighted = false;
  showMarker(marker, true);
  graph::showChildWindows(*list);
}

// While the pointer rests on the marker: highlighted, and dragged with the left button.
void hover(curve::Curve& curve, ResultEntry& entry, bool second, ResultKind kind,
           const graph::ChildWindowList::Node& visited) {
  ResultMarker* marker = second ? &entry.marker2 : &entry.marker1;
  redrawMarker(*marker, true);
  while (pointerOnMarker(*marker, ui::pointerX(mouse()), ui::pointerY(mouse()))) {
    if (!leftHeld()) {
      ui::waitForInput();
      continue;
    }
    curve.cursorBlock = curve.firstBlock;
    const int column = ui::pointerX(mouse());
    if (kind == ResultKind::deposition) {
      dragStrokeEnd(curve, entry, second, column);
    } else {
      PointDrag(curve, entry, second, kind).run(column);
    }
    putUnderChildWindows(curve, *marker);
    updateAfterDrag(curve, entry, kind, visited);
    // The recompute may have swapped the entry's points with their markers: both lose the
    // highlight, and the pointer must come to a marker anew.
    for (ResultMarker* each : {&entry.marker1, &entry.marker2}) {
      if (each->shown && each->highlighted) redrawMarker(*each, false);
    }
    return;
  }
  if (marker->shown) redrawMarker(*marker, false);
}

// A marker that a shown child window covers, even in part, does not react: drawing it again
// would put the plot under it back over the window.
bool reacts(const graph::ChildWindowList& list, const ResultMarker& marker, int px, int py) {
  return pointerOnMarker(marker, px, py) && !coveredByChildWindow(list, marker);
}

bool blockHasColumns(const PointBlock* block) {
  return block != nullptr && block->xColumn != nullptr && block->yColumn != nullptr;
}

}  // namespace

void trackMarkers() {
  graph::GraphWindow* window = graph::currentWindow();
  curve::Curve* curve = graph::currentCurve();
  if (window == nullptr || curve == nullptr || !blockHasColumns(curve->firstBlock)) return;
  graph::ChildWindowList* list = graph::childWindowsOf(*curve);
  if (list == nullptr) return;
  const int px = ui::pointerX(mouse());
  const int py = ui::pointerY(mouse());
  for (graph::ChildWindowList::Node& node : list->nodes()) {
    const auto* table = dynamic_cast<const results::ResultsTable*>(node.window.get());
    if (table == nullptr) continue;
    const ResultKind kind = table->kind();
    const bool depositionWindow =
        window->xQuantity == curve::QuantityCode::time && curve->isDeposition;
    if ((kind == ResultKind::deposition) != depositionWindow) continue;
    ResultList* results = resultListOf(*curve, kind);
    if (results == nullptr || !results->holdsResults()) continue;
    list->cursor = &node;
    const bool both = kind != ResultKind::collapse && kind != ResultKind::points;
    for (ResultEntry& entry : *results) {
      if (reacts(*list, entry.marker1, px, py)) {
        hover(*curve, entry, false, kind, node);
        return;
      }
      if (both && reacts(*list, entry.marker2, px, py)) {
        hover(*curve, entry, true, kind, node);
        return;
      }
    }
  }
}

}  // namespace results
