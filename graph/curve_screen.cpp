/*
 * Keeps the screen-side parts of a curve in its screenParts slot: screenOf makes them on first
 * use, while the other functions look them up through findScreen and do nothing, or return null,
 * when there are none.
 */
#include "graph/curve_screen.h"

#include "graph/curve_display.h"

namespace graph {

CurveScreen::CurveScreen() = default;
CurveScreen::~CurveScreen() = default;

CurveScreen& screenOf(curve::Curve& curve) {
  if (CurveScreen* screen = findScreen(curve)) return *screen;
  auto screen = std::make_unique<CurveScreen>();
  CurveScreen& made = *screen;
  // The reference was taken before this move, because the local pointer is empty afterwards.
  curve.screenParts = std::move(screen);
  return made;
}

CurveScreen* findScreen(const curve::Curve& curve) {
  // Only the screen library puts parts into the slot, and only CurveScreen.
  return static_cast<CurveScreen*>(curve.screenParts.get());
}

void attachChildWindows(curve::Curve& curve, std::unique_ptr<ChildWindowList> list) {
  screenOf(curve).childWindows = std::move(list);
}

ChildWindowList* childWindowsOf(const curve::Curve& curve) {
  const CurveScreen* screen = findScreen(curve);
  return screen == nullptr ? nullptr : screen->childWindows.get();
}

void hideChildWindows(curve::Curve& curve) {
  if (ChildWindowList* list = childWindowsOf(curve)) hideChildWindows(*list);
}

void showChildWindows(curve::Curve& curve) {
  if (ChildWindowList* list = childWindowsOf(curve)) showChildWindows(*list);
}

void disposeChildWindows(curve::Curve& curve) {
  if (CurveScreen* screen = findScreen(curve)) {
    // The list goes first, while the table places still stand, since a table clears its place as
    // it goes; parameterWindow stays.
    screen->childWindows.reset();
    screen->resultsTables = {};
  }
}

}  // namespace graph
