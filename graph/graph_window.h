#pragma once

#include <cstdint>
#include <memory>

#include "curve/curve.h"
#include "graph/axis_range.h"
#include "graph/quantity.h"

namespace graph {

// One graph window: its curves, oldest first, the quantities of its two axes with the
// functions that plot them, and its ranges. A window owns the window after it in the list.
struct GraphWindow {
  std::unique_ptr<curve::Curve> firstCurve;
  curve::Curve* lastCurve = nullptr;
  std::unique_ptr<GraphWindow> nextWindow;
  GraphWindow* previousWindow = nullptr;
  curve::Curve* currentCurve = nullptr;
  std::uint8_t currentCurveNumber = 0;
  // Raised for every curve added and never lowered, so curve numbers are not reused.
  std::uint8_t curveCount = 0;
  std::uint8_t windowNumber = 0;
  bool zoomSaved = false;
  // The axis shows S/So or Π/Πo; while either is set, time counts from t0.
  bool xRelative = false;
  bool yRelative = false;
  AxisRange autoRange;
  AxisRange shownRange;
  AxisRange zoomBackRange;
  float xStep = 0;
  float yStep = 0;
  QuantityCode xQuantity = QuantityCode::area;
  QuantityCode yQuantity = QuantityCode::pressure;
  ValueTransform xTransform = nullptr;
  ValueTransform yTransform = nullptr;
  RangeProvider xMaxOf = nullptr;
  RangeProvider yMaxOf = nullptr;
  RangeProvider xMinOf = nullptr;
  RangeProvider yMinOf = nullptr;

  GraphWindow() = default;
  GraphWindow(const GraphWindow&) = delete;
  GraphWindow& operator=(const GraphWindow&) = delete;
  ~GraphWindow();
};

// The program's graph windows, in the order they were opened.
struct WindowList {
  std::unique_ptr<GraphWindow> firstWindow;
  GraphWindow* lastWindow = nullptr;
  GraphWindow* currentWindow = nullptr;

  WindowList() = default;
  WindowList(const WindowList&) = delete;
  WindowList& operator=(const WindowList&) = delete;
  ~WindowList();
};

}  // namespace graph
