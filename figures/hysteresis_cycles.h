#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "figures/figure.h"

namespace figures {

// A run of a record's points in one direction of the barriers: points [begin, end], the turn
// points shared with the strokes on either side so that the line goes on unbroken.
struct Stroke {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool compression = true;
  // The cycle it belongs to, from 0: a cycle is a compression and the expansion after it.
  std::size_t cycle = 0;
  bool operator==(const Stroke&) const = default;
};

// Splits a record into strokes where its area turns. A turn counts once the area has moved back
// from its last extreme by more than 1 % of the record's area span, so that noise and the
// barriers' pauses never split a stroke; the turn point is that extreme. A record whose area
// never moves that far is one compression stroke.
std::vector<Stroke> splitStrokes(std::span<const double> area);

// The number of cycles the strokes make.
std::size_t cycleCount(std::span<const Stroke> strokes);

// The series that draw a cycled record: one per stroke, cycle k in the k-th shade of the base
// style's colour, compression in the base style's pattern (solid in colour) and expansion
// dashed. The compression of each cycle is in the legend as "NAME, cycle k" (k from 1), or as
// NAME alone when there is a single cycle. points and area are parallel: area[i] is the area of
// points[i]; points with a coordinate that is not finite are left out.
std::vector<Series> cycleSeries(const std::string& name, std::span<const PlotPoint> points,
                                std::span<const double> area, const SeriesStyle& base);

}  // namespace figures
