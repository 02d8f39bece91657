#pragma once

#include <optional>
#include <string>

#include "curve/host_file.h"

namespace documents {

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

}  // namespace documents
