#pragma once

#include <string>
#include <string_view>

namespace picture {

// A picture's name for a curve file: its directory and name with the extension (if any)
// replaced by the picture's (".PCX", or ".PNG" for the PCX's twin), at most 255 characters.
std::string pictureFileName(std::string_view curveFileName, std::string_view extension);

}  // namespace picture
