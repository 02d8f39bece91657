#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace filedialog {

// A small form titled title at (x, y) with the one field label holding text, edited in place.
// Gives the confirmed text, or nothing when the edit was left with Esc; the form is gone
// again either way.
std::optional<std::string> askNameInForm(std::string_view title, int x, int y,
                                         std::string_view label, std::string_view text);

}  // namespace filedialog
