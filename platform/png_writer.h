#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics.h"

namespace platform {

// Writes a page as an 8-bit palette PNG with the default 16-colour palette. Returns false
// (and leaves no partial file behind) when the file cannot be written.
bool writePng(const std::string& hostPath, const Page& page);
// The same for width × height colour indices (0…15), row by row.
bool writePng(const std::string& hostPath, const std::uint8_t* pixels, int width, int height);

}  // namespace platform
