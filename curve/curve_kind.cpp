/*
 * Maps file extensions to kinds of record and back through one constant table. A path is cut by
 * splitPath and its extension compared with each row, while the way back takes the first row of
 * the kind. The same comparison without letter case also serves the substring search.
 */
#include "curve/curve_kind.h"

#include <array>
#include <cctype>

#include "curve/path_split.h"

namespace curve {

namespace {

// The first spelling of a kind is its own; ".XLS" is the DOS name of a ".XLSX".
constexpr std::array<std::pair<CurveKind, std::string_view>, 8> kExtensions{{
    {CurveKind::ISO, ".ISO"},
    {CurveKind::DPS, ".DPS"},
    {CurveKind::P_T, ".P_T"},
    {CurveKind::HYS, ".HYS"},
    {CurveKind::TXT, ".TXT"},
    {CurveKind::CSV, ".CSV"},
    {CurveKind::XLSX, ".XLSX"},
    {CurveKind::XLSX, ".XLS"},
}};

}  // namespace

bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // toupper is undefined for negative values, so characters above 127 must pass through unsigned
    // char first.
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::optional<CurveKind> kindOfPath(std::string_view path) {
  // Only the last extension counts: "RUN.ISO.BAK" gives ".BAK" and so no kind.
  const std::string_view extension = splitPath(path).extension;
  for (const auto& [kind, text] : kExtensions) {
    if (equalNoCase(extension, text)) return kind;
  }
  return std::nullopt;
}

bool isImport(CurveKind kind) {
  return kind == CurveKind::TXT || kind == CurveKind::CSV || kind == CurveKind::XLSX;
}

bool isImportPath(std::string_view path) {
  const std::optional<CurveKind> kind = kindOfPath(path);
  return kind && isImport(*kind);
}

std::string_view extensionOf(CurveKind kind) {
  for (const auto& [each, text] : kExtensions) {
    if (each == kind) return text;
  }
  return {};
}

// An empty needle is found in every text, even an empty one.
bool containsNoCase(std::string_view text, std::string_view needle) {
  if (needle.size() > text.size()) return false;
  for (std::size_t i = 0; i + needle.size() <= text.size(); ++i) {
    if (equalNoCase(text.substr(i, needle.size()), needle)) return true;
  }
  return false;
}

}  // namespace curve
