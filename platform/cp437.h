#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Text inside the program is single-byte code page 437; the host speaks UTF-8. Bytes below
// 80h are ASCII both ways (control codes included, so tabs and line ends pass unchanged);
// the upper half maps to the characters the PC showed for it (F8h is °, FDh is ²).

std::string cp437ToUtf8(std::string_view text);

// Characters code page 437 lacks, and bytes that are not valid UTF-8, become replacement.
std::string utf8ToCp437(std::string_view text, char replacement = '?');

// nullopt when some character has no code page 437 byte or the text is not valid UTF-8.
std::optional<std::string> utf8ToCp437Exact(std::string_view text);

}  // namespace platform
