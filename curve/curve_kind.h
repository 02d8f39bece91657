#pragma once

#include <optional>
#include <string_view>

namespace curve {

// The kind of an experiment record, told by the extension of its file name alone. An import
// (points in a text file, TXT or CSV, or in a workbook, XLSX) becomes an ISO or DPS curve once
// read.
enum class CurveKind { ISO, DPS, P_T, HYS, TXT, CSV, XLSX };

// The kind named by a path's extension (".ISO", ".DPS", ".P_T", ".HYS", ".TXT", ".CSV",
// ".XLSX", or ".XLS", which is how a workbook's name shows as a DOS name), compared without
// regard to letter case; none for any other extension.
std::optional<CurveKind> kindOfPath(std::string_view path);

// Whether files of the kind are imported: text (TXT, CSV) or workbook (XLSX) points that the
// user says are an isotherm or a deposition run.
bool isImport(CurveKind kind);
// Whether the path's extension names an imported kind.
bool isImportPath(std::string_view path);

// The extension of a kind with its dot, upper case: ".ISO" and so on.
std::string_view extensionOf(CurveKind kind);

// True when text contains needle, compared without regard to letter case.
bool containsNoCase(std::string_view text, std::string_view needle);
// Whether the two texts are equal but for the case of their ASCII letters.
bool equalNoCase(std::string_view a, std::string_view b);

}  // namespace curve
