#pragma once

#include <string>
#include <string_view>

namespace files {

// Text of the curve files (code page 437, with 14h for Π) as UTF-8.
std::string cp437ToUtf8(std::string_view text);

}  // namespace files
