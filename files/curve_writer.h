#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "curve/curve.h"
#include "curve/curve_kind.h"
#include "files/file_store.h"

namespace files {

// The file bytes of a curve in the layout of kind (ISO, DPS, P_T or HYS). The area extremes
// written are the curve's own; a list is written with the entries that hold a result (an
// empty row added to a table holds none), a list without one with a count of 0; a curve that is not a deposition run gets empty Substrate texts, no strokes and
// a substrate size of 0 in the DPS layout; the points go out in 500-byte records of six with
// zero filler and a tail without filler, and the texts are padded with zero bytes.
std::vector<std::uint8_t> curveFileBytes(curve::Curve& curve, curve::CurveKind kind);
// The same bytes into a sink, a megabyte or so at a time; false when the sink refused them.
bool writeCurveBytes(curve::Curve& curve, curve::CurveKind kind, ByteSink& sink);

}  // namespace files
