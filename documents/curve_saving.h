#pragma once

#include <string>

namespace documents {

// When set, the next write gives the file the date and time stamp it had before. Every
// write clears it.
extern bool keepFileDate;

// Writes the current curve of the current window to path, in the layout its extension names
// (compared without regard to case), with the notice "Save file …". Another extension gets
// the "Reload name" message and nothing is written. A failed write leaves the old file as it
// was and shows a notice. Returns whether the file was written.
bool writeCurveFile(const std::string& path);

}  // namespace documents
