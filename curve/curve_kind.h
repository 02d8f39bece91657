#pragma once

#include <optional>
#include <string_view>

namespace curve {

// The kind of an experiment record, told by the extension of its file name alone. A text
// import (TXT) becomes an ISO or DPS curve once read.
enum class CurveKind { ISO, DPS, P_T, HYS, TXT };

// The kind named by a path's extension (".ISO", ".DPS", ".P_T", ".HYS", ".TXT"), compared
// without regard to letter case; none for any other extension.
std::optional<CurveKind> kindOfPath(std::string_view path);

// The extension of a kind with its dot, upper case: ".ISO" and so on.
std::string_view extensionOf(CurveKind kind);

// True when text contains needle, compared without regard to letter case.
bool containsNoCase(std::string_view text, std::string_view needle);
// Whether the two texts are equal but for the case of their ASCII letters.
bool equalNoCase(std::string_view a, std::string_view b);

}  // namespace curve
