#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "survey/survey_columns.h"

namespace survey {

// The columns named by a list such as "Date,M,T evap, min,A,Kdep" or "all": each name is a
// column's title in the table's first line (without the entry number; "A_coll" and
// "Pi_coll" both name Collapse), its title in the column panel, or its number 0 to 36;
// letter case and blanks around a name do not count. Titles that hold a comma are found
// whole, so the list needs no quoting. None, with the name not understood in unknown, when
// a name is not a column.
std::optional<ColumnChecks> parseColumnList(std::string_view list, std::string& unknown);

}  // namespace survey
