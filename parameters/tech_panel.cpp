/*
 * Lets the user type a new time zero for the current curve and carries it through to the graph.
 * The panel's pointer handler runs the value editor; a confirmed text goes to takeTimeZero, which
 * looks up the matching point and updates the header. The spans are then renewed, the axes
 * refitted and a redraw requested.
 */
#include "parameters/tech_panel.h"

#include "files/number_text.h"
#include "graph/graph_session.h"
#include "parameters/parameter_refit.h"
#include "parameters/value_box_edit.h"
#include "ui/edit_line.h"
#include "ui/input.h"
#include "ui/toolkit_state.h"

namespace parameters {

namespace {

using curve::QuantityCode;

constexpr char kTechKind = 'K';

}  // namespace

std::unique_ptr<ui::FieldGroup> makeTechPanel(const curve::Curve& curve) {
  auto panel = std::make_unique<ui::FieldGroup>("Tech Param", 380, 175, "Time0, s",
                                                curve.header.timeZero, 1, 8, 13, 0, kTechKind);
  // The handler holds a plain pointer to the panel that owns it: handing on the unique_ptr does
  // not move the panel, and the handler goes when the panel does.
  ui::FieldGroup* self = panel.get();
  panel->onPointer = [self] { techPanelPointer(*self); };
  return panel;
}

std::optional<curve::PointValues> firstPointFrom(curve::Curve& curve, float time) {
  // The walk may move the curve's cursor, so it is kept here and put back afterwards.
  curve::PointBlock* const cursor = curve.cursorBlock;
  std::optional<curve::PointValues> found;
  curve::walkPoints(curve, [&](const curve::PointBlock& block, int i) {
    if (block.time[static_cast<std::size_t>(i)] < time) return false;
    found = block.pointAt(i);
    return true;
  });
  curve.cursorBlock = cursor;
  return found;
}

void takeTimeZero(curve::Curve& curve, const graph::GraphWindow& window, float typed) {
  curve::ExperimentHeader& h = curve.header;
  h.timeZero = typed;
  const std::optional<curve::PointValues> point = firstPointFrom(curve, typed);
  // With points at 0, 10 and 20 s, a typed 12 becomes 20 below, while a typed 25 finds no point
  // and stays 25.
  if (!point) return;
  if (showsAgainstTime(window, QuantityCode::troughArea)) h.troughAreaRef = point->troughArea;
  if (showsAgainstTime(window, QuantityCode::pressure)) h.pressureRef = point->pressure;
  h.timeZero = point->time;
}

void techPanelPointer(ui::FieldGroup& panel) {
  graph::GraphWindow* window = graph::currentWindow();
  curve::Curve* curve = graph::currentCurve();
  if (window == nullptr || curve == nullptr) return;
  ui::EditField& field = panel.first();
  editWhilePointerOnValue(field, [&](bool confirmed) {
    if (!confirmed) return;
    takeTimeZero(*curve, *window, files::readNumber(ui::toolkit().editResult));
    field.valueText = ui::toolkit().editResult;
    curve->areaSpan = curve->ranges.areaMax - curve->ranges.areaMin;
    curve->pressureSpan = curve->ranges.pressureMax - curve->ranges.pressureMin;
    // A curve whose area does not vary gets a span of 1, so the refit that follows does not meet a
    // zero area span.
    if (curve->areaSpan == 0) curve->areaSpan = 1;
    refitAfterParameters(*window, *curve, showsTroughAreaOverTime(*window) && curve->isDeposition);
    graph::session().redrawRequested = true;
  });
}

}  // namespace parameters
