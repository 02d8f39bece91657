#pragma once

#include <optional>
#include <string>

#include "analysis/result_kind.h"
#include "files/curve_record.h"

namespace studies {

// Adds a picked pair to the Ax or Am list (kind ax or am) of the record at path, written through
// a new file that replaces the record only once complete. Only the list's count and the new
// entry change: every other byte of the file stays as it was. A list whose only entry holds
// no point (an empty list as older programs stored it) gets the pair in that entry's place.
// Returns the problem when the record cannot be read or written.
std::optional<std::string> addPickToRecord(const std::string& path, analysis::ResultKind kind,
                                           const files::StoredPair& pair);

}  // namespace studies
