#pragma once

#include <optional>
#include <string>

#include "curve/curve.h"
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

// Curves imported from text, and curves that never had a file, are saved under a new name.
// A text import is named like its text file with the extension of its kind, so its flag tells
// it: writing it without asking would make up a curve file beside the text.
bool needsNewName(const curve::Curve& curve);

}  // namespace documents
