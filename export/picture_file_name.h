#pragma once

#include <string>
#include <string_view>

namespace picture {

// The picture's name for a curve file: its directory and name with the extension (if any)
// replaced by ".PCX", at most 255 characters.
std::string pictureFileName(std::string_view curveFileName);

}  // namespace picture
