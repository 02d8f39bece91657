#pragma once

#include <string>
#include <string_view>

#include "curve/curve.h"

namespace filedialog {

// The name and extension the File Save dialog proposes for a curve: for a text import the
// hours and minutes of its start and the month and day, two digits each; for a curve named
// "NoName" the day and month of its date code and the hours and minutes of its start; for
// any other curve its own name. The extension is always the curve's own.
std::string proposedSaveName(const curve::Curve& curve);

// The survey table's output name for the mask: "ISO_scan.TXT", or "all_scan.TXT" when the
// mask holds "*".
std::string proposedTableName(std::string_view mask);

}  // namespace filedialog
