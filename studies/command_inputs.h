#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "curve/curve.h"
#include "figures/record_loading.h"

namespace studies {

// Loads the record at path for a command that reads isotherms (.ISO, .HYS or an import); the
// problem when it cannot be read or holds another kind of curve.
std::optional<std::string> loadIsotherm(const std::string& path, figures::LoadedRecord& record);

// Loads the isotherms at paths, in their order; the first problem, after the name of the file
// it is about.
std::optional<std::string> loadIsotherms(const std::vector<std::string>& paths,
                                         std::vector<figures::LoadedRecord>& records);

// Loads the record at path for a command that reads one kind of file only; what names that kind
// in the problem ("a hysteresis run (.HYS)").
std::optional<std::string> loadRecordOfKind(const std::string& path, curve::CurveKind kind,
                                            std::string_view what, figures::LoadedRecord& record);

}  // namespace studies
