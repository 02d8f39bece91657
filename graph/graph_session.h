#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graph/axis_range.h"
#include "graph/curve_cursor.h"
#include "graph/curve_marks.h"
#include "graph/graph_window.h"
#include "ui/current_part.h"

namespace graph {

// The pixel last computed by toPixelX/toPixelY, and whether a pixel was put there.
struct PlotPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::uint8_t put = 0;
};

inline constexpr int kMaxX = 639;
inline constexpr int kMaxY = 479;

// What the graph display shares with the rest of the program while it runs. The program
// object holds the one session; a fresh session starts with no window.
class GraphSession {
 public:
  GraphSession();
  // Disposes the windows first, while the rest of the session still stands: their screen
  // parts take their markers off the screen as they go.
  ~GraphSession();
  GraphSession(const GraphSession&) = delete;
  GraphSession& operator=(const GraphSession&) = delete;

 private:
  ui::CurrentPart<GraphSession> current_;

 public:
  // The one list of graph windows; none while no window is open.
  std::unique_ptr<WindowList> windowList;
  // The working copy of the current window's shown range.
  AxisRange viewRange;
  // The index, in the curve's cursorBlock, of the point being processed.
  std::int16_t pointIndex = 0;
  PlotPoint plotPoint;
  // While set, pixels are relative to the plot viewport.
  bool viewportRelative = false;
  // Plot area size in pixels, fixed at start: GetMaxX − 54 and GetMaxY − 22.
  int plotWidth = kMaxX - 54;
  int plotHeight = kMaxY - 22;
  // No graph window is open.
  bool noGraphWindows = true;
  // The next file opened makes a new window list instead of adding to the current one.
  bool newWindowNeeded = true;
  // The file the user chose last: its full path (the set-up of a new curve and the readers
  // take it from here) and the date text the file list showed for it.
  std::string currentPath;
  std::string chosenFileDate;
  // The cross-hair the analysis pick modes move along a curve.
  CurveCursor curveCursor;
  // Set by the technical-parameter window when the window has to be drawn again; the graph
  // interaction redraws it, and every curve drawing clears it.
  bool redrawRequested = false;
  // The unit time values are shown in: 's' seconds, 'm' minutes, 'h' hours, 'a' hh:mm:ss.
  // Times are always stored in seconds.
  char timeUnit = 's';
  // Set only while a picture is rendered for export: other colours and grid style.
  bool printMode = false;
  // The export's answer to whether the picture gets a grid.
  bool printGrid = false;
  // The analyses' marks the redraw puts over the curves (the program object's); none draws
  // nothing.
  CurveMarks* marks = nullptr;
  // Counts the markers put on the screen, so that erasing can take them off in the reverse
  // order of drawing whatever order the lists are visited in.
  std::uint32_t markersShown = 0;
};

// The session of the running program.
GraphSession& session();

// The current window and its current curve; none while no window is open.
GraphWindow* currentWindow();
curve::Curve* currentCurve();

}  // namespace graph
