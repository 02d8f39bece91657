#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "curve/curve.h"
#include "curve/curve_kind.h"
#include "files/file_store.h"

namespace files {

// When set, the next write gives the file the date and time stamp it had before. Every
// write clears it.
extern bool keepFileDate;

// The file bytes of a curve in the layout of kind (ISO, DPS, P_T or HYS). The area extremes
// written are the curve's own; a list whose first entry holds no point is written with a
// count of 0; a curve that is not a deposition run gets empty Substrate texts, no strokes and
// a substrate size of 0 in the DPS layout; the points go out in 500-byte records of six with
// zero filler and a tail without filler, and the texts are padded with zero bytes.
std::vector<std::uint8_t> curveFileBytes(curve::Curve& curve, curve::CurveKind kind);
// The same bytes into a sink, a megabyte or so at a time; false when the sink refused them.
bool writeCurveBytes(curve::Curve& curve, curve::CurveKind kind, ByteSink& sink);

// Writes the current curve of the current window to path, in the layout its extension names
// (compared without regard to case), with the notice "Save file …". Another extension gets
// the "Reload name" message and nothing is written. A failed write leaves the old file as it
// was and shows a notice. Returns whether the file was written.
bool writeCurveFile(const std::string& path);
// writeCurveFile for a name the user chose when it stood for the host file chosen (none: no
// file had that name). Refused with a notice, nothing written, when the name now stands for
// another file (or for one where there was none).
bool writeCurveFile(const std::string& path, const std::optional<curve::HostFile>& chosen);
// File -> Save: writes the current curve back to the host file it was read from, whatever its
// DOS name stands for now, as writeCurveFile does. Refused with a notice when another file has
// taken that file's place. A curve without a host file is written to its fileName.
bool saveCurrentCurve();

}  // namespace files
