#pragma once

#include <cstdint>

#include "analysis/result_marker.h"

namespace analysis {

// One result, one table row. What the fields mean depends on the list's kind:
//   A (Calc Ax)  point 1 the right-hand point (larger A), point 2 the left-hand one;
//                result1 Ax, result2 compressibility, result3 expansion modulus, result4 dΠ/dA
//   G (Calc Am)  point1X/point2X the lower/upper Π, point1Y/point2Y their A (not G);
//                result1 Am, result2 n, result3 r
//   O, N         point1X A, point1Y Π of the point; result1 An, result2 Π
//   D (strokes)  time1/point1Y and time2/point2Y the stroke's start and end (S, cm²);
//                result1 V, result2 TMove, result3 TDry, areaChange dS, transferRatio Kdep
struct ResultEntry {
  std::uint16_t number = 0;
  float point1X = 0;
  float point1Y = 0;
  float point2X = 0;
  float point2Y = 0;
  float time1 = 0;
  float time2 = 0;
  bool upStroke = false;
  bool shown = false;
  float result1 = 0;
  float result2 = 0;
  float result3 = 0;
  float result4 = 0;
  float transferRatio = 0;
  float areaChange = 0;
  float substrateArea = 0;
  ResultMarker marker1;
  ResultMarker marker2;
  // Set once a pick or a file gave the entry its points; kept in memory only. A result may
  // stand at a zero coordinate (a lift-off at Π = 0), so the coordinates cannot tell.
  bool holdsResult = false;

  // Exchanges the two picked points (x and y) of an A or G entry, with their markers, so
  // that marker1 stays on point 1.
  void swapPoints();
  // Exchanges the start and end of a stroke (S and time), with their markers.
  void swapStrokeEnds();
};

}  // namespace analysis
