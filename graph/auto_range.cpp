/*
 * Finds ranges by calling the windows' range providers, which take no arguments and look at the
 * current window and its current curve. Both routines therefore steer them by moving a current
 * pointer, of the window list or of the window, and put it back at the end. The axis fit hands its
 * result back through the session's viewRange, so autoRange copies the limits from there after
 * each fit.
 */
#include "graph/auto_range.h"

#include <initializer_list>

#include "graph/axis_fit.h"
#include "graph/graph_session.h"

namespace graph {

void refitAutoRange() {
  if (session().windowList == nullptr || session().windowList->currentWindow == nullptr) return;
  GraphWindow* const start = session().windowList->currentWindow;
  start->autoRange = {-1000000, 0, 1000000, 0};
  for (GraphWindow* window = start; window != nullptr; window = window->nextWindow.get()) {
    // The providers act on the current window's current curve.
    session().windowList->currentWindow = window;
    AxisRange& range = window->autoRange;
    // A missing provider leaves the limit alone, and so does a NaN, since its comparison is false.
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
  session().windowList->currentWindow = start;
}

namespace {

// The limits of one axis in a range, the range providers and the fit of that axis.
struct AxisParts {
  float AxisRange::*maximum;
  float AxisRange::*minimum;
  RangeProvider GraphWindow::*maxOf;
  RangeProvider GraphWindow::*minOf;
  void (*fit)(float maximum, float minimum);
};

void autoRange(const AxisParts& axis) {
  GraphWindow* window = currentWindow();
  if (window == nullptr || window->firstCurve == nullptr) return;
  const RangeProvider maxOf = window->*axis.maxOf;
  const RangeProvider minOf = window->*axis.minOf;
  // This is the last early return before currentCurve is moved; one further down would leave the
  // window on another curve.
  if (maxOf == nullptr || minOf == nullptr) return;
  curve::Curve* const remembered = window->currentCurve;
  window->currentCurve = window->firstCurve.get();
  axis.fit(maxOf(), minOf());
  for (AxisRange* range : {&window->autoRange, &window->shownRange, &window->zoomBackRange}) {
    (*range).*axis.maximum = session().viewRange.*axis.maximum;
    (*range).*axis.minimum = session().viewRange.*axis.minimum;
  }
  AxisRange& fitted = window->autoRange;
  for (curve::Curve* each = window->firstCurve->nextCurve.get(); each != nullptr;
       each = each->nextCurve.get()) {
    window->currentCurve = each;
    // If the first fit turned a maximum of 9.3 into 10, a curve reaching 9.8 needs no new fit,
    // while one reaching 12 is fitted again with the minimum already in viewRange. Only the limit
    // that was exceeded goes into autoRange, though the fit sets both in viewRange.
    if (maxOf() > fitted.*axis.maximum) {
      axis.fit(maxOf(), session().viewRange.*axis.minimum);
      fitted.*axis.maximum = session().viewRange.*axis.maximum;
    }
    if (minOf() < fitted.*axis.minimum) {
      axis.fit(session().viewRange.*axis.maximum, minOf());
      fitted.*axis.minimum = session().viewRange.*axis.minimum;
    }
  }
  window->currentCurve = remembered;
}

}  // namespace

void autoRangeX() {
  autoRange(
      {&AxisRange::xMax, &AxisRange::xMin, &GraphWindow::xMaxOf, &GraphWindow::xMinOf, fitXAxis});
}

void autoRangeY() {
  autoRange(
      {&AxisRange::yMax, &AxisRange::yMin, &GraphWindow::yMaxOf, &GraphWindow::yMinOf, fitYAxis});
}

}  // namespace graph
